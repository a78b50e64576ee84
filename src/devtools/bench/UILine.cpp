/*
 * Places a segment lazily: a changed end point marks it dirty, and the next OnGui lays it out
 * once, however many changes came before.
 */
#include "devtools/bench/UILine.h"

#include "engine/platform/Log.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(UILine);

void UILine::Describe(Description<UILine>& type) {
    type.Needs<Renderer>();
    type.Field("vecStartPoint", &UILine::vecStartPoint);
    type.Field("vecEndPoint", &UILine::vecEndPoint);
    type.Field("_fLineThickness", &UILine::_fLineThickness);
}

void UILine::OnGui() {
    if (std::exchange(_bDirty, false)) Posittionline();
}

void UILine::Posittionline() {
    const Vec2 span = vecEndPoint - vecStartPoint;
    // Equal points would divide 0 by 0, while a vertical span gives an infinite slope and so 90 or
    // -90 degrees.
    const float angle = span == Vec2() ? 0.f : std::atan(span.y / span.x) * kRadToDeg;
    Log::Debug("Line Rotation {} Rise {} Run {}", angle, span.y, span.x);
    // The added thickness extends the segment by half of it past each point.
    Owner().SetLocalScale({Length(span) + _fLineThickness, _fLineThickness, 1.f});
    Owner().SetLocalEulerAngles({0.f, 0.f, angle});
    Owner().SetLocalPosition(Vec3((vecStartPoint + vecEndPoint) / 2.f, 0.f));
}
