#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// Slides a texture of every material of the renderer on its object, also during the pause.
class ScrollingUVs_Multi : public engine::Component {
public:
    static void Describe(engine::Description<ScrollingUVs_Multi>& type);

    /// In a second.
    engine::Vec2 Rate() const { return uvAnimationRate; }

private:
    void OnCreate() override { uvOffsets = m_InitialOffsets; }
    void OnLateFrame() override;

    engine::Vec2 uvAnimationRate{1.f, 0.f};  ///< In a second.
    std::string textureName = "_MainTex";
    std::vector<engine::Vec2> m_InitialOffsets;  ///< For the first materials; the others start at zero.
    std::vector<engine::Vec2> uvOffsets;
};
