/*
 * Creates a line object once at the start and then rebuilds its points and widths after each
 * frame's movement. Sizes in pixels are turned into world units separately at both ends, so the
 * line keeps its width on screen at any distance.
 */
#include "devtools/probes/LineTest1.h"

#include "engine/render/Camera.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(LineTest1);

void LineTest1::Describe(Description<LineTest1>& type) {
    type.Field("m_EndPoints", &LineTest1::m_EndPoints);
    type.Field("m_LineMaterial", &LineTest1::m_LineMaterial);
    type.Field("m_Color", &LineTest1::m_Color);
    type.Field("width", &LineTest1::width);
    type.Field("cap", &LineTest1::cap);
    type.Field("depth", &LineTest1::depth);
}

void LineTest1::CreateLine() {
    line = &CreateObject("test").Add<LineRenderer>();
    line->SetColors(m_Color, m_Color);
    if (m_LineMaterial) line->SetSharedMaterial(m_LineMaterial);
    // Queue and scale are set on the line's own material, after the shared one is assigned, so
    // other users of m_LineMaterial keep theirs.
    line->OwnMaterial()->SetQueue(Material::kTransparentQueue + depth);
    line->OwnMaterial()->SetTextureScale(Material::kMainTexture, {0.1f, 1.f});
    UpdateLine();
}

void LineTest1::UpdateLine() {
    if (!line) return;
    linePoints.clear();
    for (const Object* point : m_EndPoints)
        if (point) linePoints.push_back(point->Position());
    const Camera* camera = Camera::Main();
    // Without a main camera the count is 0, which empties the line.
    const auto count = static_cast<int>(camera ? linePoints.size() : 0);
    line->SetPointCount(count);
    if (count < 2) return;

    const auto pixelAt = [camera](Vec3 point) {
        // The world length of one pixel at the point's depth.
        return Distance(point, camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point) + kUp));
    };
    const float first = pixelAt(linePoints.front()), last = pixelAt(linePoints.back());
    linePoints.front() += Normalized(linePoints.front() - linePoints[1]) * cap * first;
    // With just two points this uses the front after it has moved, but it moved along the same
    // line, so the direction still holds. At 0.05 units per pixel, a cap of 2 adds 0.1.
    linePoints.back() += Normalized(linePoints.back() - linePoints[count - 2]) * cap * last;
    line->SetWidth(width * first, width * last);
    for (int i = 0; i < count; ++i) line->SetPoint(i, linePoints[i]);
}
