#pragma once

#include <vector>

#include "core/Ranges.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

/// The look of the sky in one section of ten missions.
struct ColorRange {
    static void Describe(engine::Description<ColorRange>& type);

    engine::Color From = engine::kWhite;
    engine::Color To = engine::kWhite;
    engine::Ref<engine::Texture> backgroundTexture;
};

/// Colours the sky sphere on its object for the mission, turns it slowly, and tilts it as the player climbs and dives.
class StarfieldController : public engine::Component {
public:
    static inline engine::Handle<StarfieldController> mSelf;

    static void Describe(engine::Description<StarfieldController>& type);
    static void IncrementVerticalScrollAmount(float scrollAmountToAdd, float maxScroll);
    static void SetVerticalScrollAmount(float scrollAmount);

    void ResetRotation() { Owner().SetRotation(m_InitialRotation); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroy() override { std::erase(mControllers, this); }

    static inline std::vector<StarfieldController*> mControllers;

    engine::Vec2 m_ScrollSpeed{1.5f, 2.f};  ///< Degrees a second: of the turn, and of the tilt for each unit of scroll.
    MinMaxF m_AsteroidRingHeight;
    float m_VerticalScrollAmount = 0.f;
    std::vector<ColorRange> m_ColorRanges;
    engine::Quat m_InitialRotation;
};
