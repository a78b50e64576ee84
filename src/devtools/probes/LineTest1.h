#pragma once

#include "engine/render/LineRenderer.h"

/// Draws a line, named "test", through objects as they move. Its width is in pixels of the main camera.
class LineTest1 : public engine::Component {
public:
    static void Describe(engine::Description<LineTest1>& type);

private:
    void OnStart() override { CreateLine(); }
    void OnLateFrame() override { UpdateLine(); }
    void CreateLine();
    void UpdateLine();

    std::vector<engine::Handle<engine::Object>> m_EndPoints;
    engine::Ref<engine::Material> m_LineMaterial;
    engine::Color m_Color = engine::kWhite;
    float width = 10.f;
    float cap = 2.f;  ///< Pixels by which the line passes its first and last point.
    int depth = 1;    ///< A higher one is drawn over a lower.

    std::vector<engine::Vec3> linePoints;
    engine::Handle<engine::LineRenderer> line;
};
