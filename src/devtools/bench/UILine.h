#pragma once

#include <utility>

#include "engine/render/Renderer.h"

/// One segment of a graph: its object's unit square, stretched and turned to join two points.
class UILine : public engine::Component {
public:
    static void Describe(engine::Description<UILine>& type);

    engine::Vec2 StartPoint() const { return vecStartPoint; }
    engine::Vec2 EndPoint() const { return vecEndPoint; }
    void SetStartPoint(engine::Vec2 point) { _bDirty |= std::exchange(vecStartPoint, point) != point; }
    void SetEndPoint(engine::Vec2 point) { _bDirty |= std::exchange(vecEndPoint, point) != point; }
    engine::Renderer* TargetGraphic() const { return Owner().Get<engine::Renderer>(); }
    void Posittionline();

private:
    void OnGui() override;

    engine::Vec2 vecStartPoint, vecEndPoint;  ///< In the parent's space.
    float _fLineThickness = 0.f;
    bool _bDirty = true;
};
