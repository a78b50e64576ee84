/*
 * Builds the sorted draw list of one camera and plays it into a Batcher. Collect sets the view
 * first, because culling and distances depend on it, then fills the list through Add and sorts it.
 * Draw uses that same view and list, so it must follow Collect while the renderers still exist.
 */
#include "engine/render/backend/CameraPass.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/backend/Batcher.h"

namespace engine {
namespace {

/// Distances are rounded to this, so that things in one plane do not change places with the noise in their floats.
constexpr float kDistanceGrain = 1.f / 4096.f;
constexpr float kFaintestAlpha = 1.f / 512.f;

}  // namespace

void CameraPass::Collect(const Camera& camera) {
    const Object& eye = camera.Owner();
    m_View = {camera.ViewProjection(), eye.Position(),          eye.Right(),       eye.Up(),
              eye.Forward(),           camera.IsOrthographic(), Light::For(camera)};
    m_Items.clear();
    for (const Renderer* renderer : Renderer::Running()) {
        if (!camera.Mask().Contains(renderer->Owner().Layer()) || !renderer->HasGeometry()) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (m_View.Sees(bounds)) Add(*renderer, renderer->SortPoint(bounds));
    }
    Sort();
}

void CameraPass::Add(const Renderer& renderer, Vec3 sortPoint) {
    // This is the depth along the viewing direction, not the straight distance, in whole grains: 2
    // units ahead gives 8192.
    const float distance = std::round(Dot(sortPoint - m_View.position, m_View.forward) / kDistanceGrain);
    // A NaN compares as neither less nor greater, which would break the ordering that the sort
    // relies on.
    if (std::isnan(distance)) return;
    const std::vector<Ref<Material>>& materials = renderer.DrawnMaterials();
    for (std::uint32_t i = 0; i < materials.size(); ++i) {
        const Material& material = *materials[i];
        const Color tint = renderer.DrawnColor(i);
        if (tint.a < kFaintestAlpha) continue;
        // The tint counts here, so a faded opaque material moves to the transparent queue unless
        // it names its own.
        const Blend blend = Batcher::BlendOf(material, tint);
        const int queue = material.State().queue.value_or(blend == Blend::Opaque ? Material::kOpaqueQueue
                                                                                 : Material::kTransparentQueue);
        m_Items.push_back(
            {&renderer, i, queue, blend, distance, material.BatchKey() + renderer.MeshId(), renderer.Serial()});
    }
}

void CameraPass::Sort() {
    std::ranges::sort(m_Items, {}, [](const Item& item) {
        const bool opaque = item.blend == Blend::Opaque;
        // Opaque items with equal keys go from near to far, so that the near ones can hide the
        // rest. For others the sign is turned: -8192 comes before -4096, the farther first. Serial
        // and material settle ties, as this sort does not keep equal items in place.
        return std::tuple(item.queue, !opaque, opaque ? item.batchKey : 0, opaque ? item.distance : -item.distance,
                          item.serial, item.material);
    });

    // Sums do not depend on their order, so each unbroken run of additive things may be grouped for batching.
    const auto isAdditive = [](const Item& item) { return item.blend == Blend::Additive; };
    for (auto run = m_Items.begin(); run != m_Items.end();) {
        // When no additive item is left, the run is empty and the loop ends.
        run = std::find_if(run, m_Items.end(), isAdditive);
        const auto end = std::find_if_not(run, m_Items.end(), isAdditive);
        std::ranges::sort(run, end, {}, [](const Item& item) { return std::pair(item.batchKey, item.serial); });
        run = end;
    }
}

void CameraPass::Draw(Batcher& batcher) const {
    for (const Item& item : m_Items) {
        const Renderer& renderer = *item.renderer;
        // The material is looked up again by index, so a renderer's list must not shrink after
        // Collect.
        batcher.SetMaterial(*renderer.DrawnMaterials()[item.material], renderer.DrawnColor(item.material));
        renderer.Draw(batcher, m_View);
    }
}

}  // namespace engine
