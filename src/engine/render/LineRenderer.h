#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// A ribbon through a list of points that faces the camera. Its texture's u runs from the first point to the last.
class LineRenderer : public Renderer {
public:
    static void Describe(Description<LineRenderer>& type);

    int PointCount() const { return static_cast<int>(m_Points.size()); }
    void SetPointCount(int count);
    /// An index out of range reads as zero, and is not written.
    Vec3 Point(int index) const;
    void SetPoint(int index, Vec3 position);

    /// In world units, whatever the object's scale.
    void SetWidth(float start, float end) { m_Width = {start, end}; }
    void SetColors(Color start, Color end);
    Bounds WorldBounds() const override;

private:
    std::string_view DefaultMaterial() const override { return "Materials/Ribbon"; }
    bool HasGeometry() const override { return m_Points.size() > 1; }
    void Draw(Batcher& batcher, const View& view) const override;

    Vec3 InWorld(Vec3 point) const { return m_WorldSpace ? point : Owner().TransformPoint(point); }

    std::vector<Vec3> m_Points{Vec3(), Vec3()};
    Vec2 m_Width{0.1f, 0.1f};
    Color m_StartColor = kWhite;
    Color m_EndColor = kWhite;
    bool m_WorldSpace = true;
};

}  // namespace engine
