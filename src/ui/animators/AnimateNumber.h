#pragma once

#include "engine/render/TextMesh.h"
#include "engine/scene/Event.h"

/// Counts the number in its text up, in steps.
class AnimateNumber : public engine::Component {
public:
    static void Describe(engine::Description<AnimateNumber>& type);

    engine::Event<AnimateNumber&> OnAnimationComplete;

    /// `incrementSpeed` is the seconds between steps.
    void Initialize(int currentValue, int maxIncrement, float incrementSpeed);
    void StartAnimation(int amount);

    engine::Handle<engine::TextMesh> m_TextMesh;

private:
    void OnCreate() override;
    void OnFrame() override;

    int m_MaxIncrement = 0;
    int m_CurrentValue = 0;
    int m_AmountToAdd = 0;
    float m_LastIncrement = 0.f;
    float m_IncrementSpeed = 0.f;
};
