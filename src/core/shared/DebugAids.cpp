/*
 * Draws red lines into the scene and sums up loaded resources and scene objects as text. A screen
 * box is turned into a world box, that into four edges, and each edge into a line object of its
 * own. The setting is read where a line is made and where the counts are logged, so the box
 * functions still do their arithmetic while it is off.
 */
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

void DrawDebugLine(Vec3 from, Vec3 to, float width) {
    if (!Settings::IsDevelopmentEditor()) return;
    constexpr Color kRed{1.f, 0.f, 0.f};
    LineRenderer& line = CreateObject("DebugLine").Add<LineRenderer>();
    line.SetPoint(0, from);
    line.SetPoint(1, to);
    line.SetWidth(width, width);
    line.SetColors(kRed, kRed);
    // The line is seen for its one frame only because the object outlives this call.
    Destroy(line.Owner());
}

void DrawDebugBounds(const Bounds& bounds) {
    const Vec3 min = bounds.Min(), max = bounds.Max();
    const Vec2 corners[] = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
    // The remainder joins the last corner to the first, which closes the outline. The box's own
    // depth is dropped, as the edges lie at z 0.
    for (int i = 0; i < 4; ++i) DrawDebugLine({corners[i], 0.f}, {corners[(i + 1) % 4], 0.f});
}

void DrawDebugBounds2D(const Bounds& bounds) {
    if (const Camera* camera = CameraHelper::MainCamera())
        DrawDebugBounds(
            Bounds::FromMinMax(camera->ScreenToWorldPoint(bounds.Min()), camera->ScreenToWorldPoint(bounds.Max())));
}

std::string CountLoadedResources() {
    const std::size_t textures = Resources::CountLoaded(typeid(Texture)),
                      clips = Resources::CountLoaded(typeid(AudioClip));
    const std::size_t meshes = Resources::CountLoaded(typeid(Mesh)),
                      materials = Resources::CountLoaded(typeid(Material));
    const std::size_t objects = AllObjects().size();
    std::size_t components = 0;
    for (const auto& object : AllObjects()) components += object->Components().size();
    // The first figure adds objects and components to the four resource counts.
    return fmt::format("All {}\nTextures {}\nAudioClips {}\nMeshes {}\nMaterials {}\nScene objects {}\nComponents {}",
                       textures + clips + meshes + materials + objects + components, textures, clips, meshes, materials,
                       objects, components);
}

void LogLoadedResources() {
    if (Settings::IsDevelopmentEditor()) Log::Info("{}", CountLoadedResources());
}

}  // namespace SharedCode
