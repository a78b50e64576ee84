#pragma once

#include "engine/render/TextMesh.h"

/// Blinks a bar in its own text while it is enabled.
class FlashingTextCursor3D : public engine::Component {
public:
    static void Describe(engine::Description<FlashingTextCursor3D>& type);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { RemoveBar(); }
    void RemoveBar();

    float m_FlashDelay = 0.2f;

    engine::Handle<engine::TextMesh> m_TextMesh;
    float m_LastFlash = 0.f;
};
