#include "core/shared/DebugAids.h"

#include "core/camera/CameraHelper.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace SharedCode {

void DrawDebugBounds(const Bounds& bounds) {
    if (!Settings::IsDevelopmentEditor()) return;
    constexpr Color kRed{1.f, 0.f, 0.f};
    const Vec3 min = bounds.Min(), max = bounds.Max();
    const Vec2 corners[] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    for (int i = 0; i < 4; ++i) {
        LineRenderer& edge = CreateObject("DebugLine").Add<LineRenderer>();
        edge.SetPoint(0, {corners[i], 0.f});
        edge.SetPoint(1, {corners[(i + 1) % 4], 0.f});
        edge.SetWidth(0.03f, 0.03f);
        edge.SetColors(kRed, kRed);
        Destroy(edge.Owner());
    }
}

void DrawDebugBounds2D(const Bounds& bounds) {
    if (const Camera* camera = CameraHelper::MainCamera())
        DrawDebugBounds(
            Bounds::FromMinMax(camera->ScreenToWorldPoint(bounds.Min()), camera->ScreenToWorldPoint(bounds.Max())));
}

void LogLoadedResources() {
    if (!Settings::IsDevelopmentEditor()) return;
    const std::size_t textures = Resources::CountLoaded(typeid(Texture)),
                      clips = Resources::CountLoaded(typeid(AudioClip));
    const std::size_t meshes = Resources::CountLoaded(typeid(Mesh)),
                      materials = Resources::CountLoaded(typeid(Material));
    const std::size_t objects = AllObjects().size();
    std::size_t components = 0;
    for (const auto& object : AllObjects()) components += object->Components().size();
    Log::Info("All {}\nTextures {}\nSound clips {}\nMeshes {}\nMaterials {}\nScene objects {}\nComponents {}",
              textures + clips + meshes + materials + objects + components, textures, clips, meshes, materials, objects,
              components);
}

}  // namespace SharedCode
