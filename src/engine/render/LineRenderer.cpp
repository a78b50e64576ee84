/*
 * Turns a list of points into a ribbon whose width and colour run evenly from the first point to
 * the last. Points are kept as they were given and pass through InWorld whenever bounds or
 * geometry are needed, so a line in local space follows its object.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/backend/Batcher.h"
#include "engine/scene/Description.h"

namespace engine {

ENGINE_COMPONENT(LineRenderer);

void LineRenderer::Describe(Description<LineRenderer>& type) {
    type.Base<Renderer>();
    type.Field("points", &LineRenderer::m_Points);
    type.Field("width", &LineRenderer::m_Width);
    type.Field("startColor", &LineRenderer::m_StartColor);
    type.Field("endColor", &LineRenderer::m_EndColor);
    type.Field("worldSpace", &LineRenderer::m_WorldSpace);
}

void LineRenderer::SetPointCount(int count) {
    m_Points.resize(std::max(count, 0));
}

Vec3 LineRenderer::Point(int index) const {
    return index >= 0 && index < PointCount() ? m_Points[index] : Vec3();
}

void LineRenderer::SetPoint(int index, Vec3 position) {
    if (index >= 0 && index < PointCount()) m_Points[index] = position;
}

void LineRenderer::SetColors(Color start, Color end) {
    m_StartColor = start;
    m_EndColor = end;
}

Bounds LineRenderer::WorldBounds() const {
    // An empty line still gets bounds here, since Point(0) then reads as zero.
    Bounds bounds{InWorld(Point(0))};
    for (const Vec3& point : m_Points) bounds.Encapsulate(InWorld(point));
    // The ribbon turns with the camera, so its half width may reach out along any axis: widths of
    // 0.1 and 0.3 add 0.15 to each.
    bounds.extents += std::max(m_Width.x, m_Width.y) / 2.f;
    return bounds;
}

void LineRenderer::Draw(Batcher& batcher, const View& view) const {
    auto& ribbon = batcher.BeginRibbon();
    for (int i = 0; i < PointCount(); ++i) {
        // Of five points the third has 2 / 4 = 0.5. A single point would divide by zero, and
        // HasGeometry is false for it.
        const float along = static_cast<float>(i) / static_cast<float>(PointCount() - 1);
        ribbon.push_back(
            {InWorld(m_Points[i]), Lerp(m_Width.x, m_Width.y, along), along, Lerp(m_StartColor, m_EndColor, along)});
    }
    batcher.EndRibbon(view);
}

}  // namespace engine
