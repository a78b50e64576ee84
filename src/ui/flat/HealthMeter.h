#pragma once

#include "engine/gui/GuiStyle.h"
#include "engine/render/Renderer.h"

class SpriteBase;

/// A GUI bar under a sprite, as long as its health.
class HealthMeter : public engine::Component {
public:
    static void Describe(engine::Description<HealthMeter>& type);

    engine::Rect MeterRect() const { return m_MeterRect; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnGui() override;

    engine::Handle<SpriteBase> m_SpriteBase;  ///< The own one when not set.
    engine::GuiStyle m_GUIStyle_Texture;
    engine::Vec2 m_MeterSize{50.f, 5.f};  ///< Pixels, at full health.

    engine::Handle<engine::Renderer> m_Renderer;
    engine::Vec3 m_boundSize;
    float m_barWidthPercent = 0.f;  ///< Pixels for a point of health.
    engine::Rect m_MeterRect;
};
