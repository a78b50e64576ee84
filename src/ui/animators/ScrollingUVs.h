#pragma once

#include "engine/render/Renderer.h"

/// Scrolls a picture of its renderer's shared material, and so of every object that uses that material.
class ScrollingUVs : public engine::Component {
public:
    static void Describe(engine::Description<ScrollingUVs>& type);

    int materialIndex = 0;
    engine::Vec2 uvAnimationRate{1.f, 0.f};  ///< Picture sizes a second.
    std::string textureName = "_MainTex";

private:
    void OnCreate() override;
    void OnLateFrame() override;

    engine::Handle<engine::Renderer> m_Renderer;
    engine::Vec2 uvOffset;
};
