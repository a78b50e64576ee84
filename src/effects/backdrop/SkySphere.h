#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

/// The farthest sky: clouds all round the viewer, which turn with the object. They are drawn as one flat picture that
/// tiles and slides by as much as the object turns, so there is no pole or seam however far the sphere has tumbled.
/// A landmark's veil of gas can be drawn in the same pass, which spares the screen a layer.
class SkySphere : public engine::Component {
public:
    static inline engine::Handle<SkySphere> mSelf;

    static void Describe(engine::Description<SkySphere>& type);

    /// The colours of the thin and of the dense gas.
    void SetColors(engine::Color start, engine::Color end);
    void SetTexture(engine::Ref<engine::Texture> texture);
    /// Chooses the part of the sky that is ahead, in screen heights.
    void SetOffset(engine::Vec2 offset) { m_Offset = offset; }
    /// Draws the clouds of a material of Shaders/SkyClouds over the sphere's own, where they do not slide as it turns.
    /// The veil's clock goes on from its texture offset at `clockRate` a second. False if the sphere is hidden or has a
    /// veil already, which leaves the veil to its owner.
    bool TakeVeil(const engine::Material& veil, engine::Vec2 clockRate);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnBeforeRender() override;

    engine::Handle<engine::Renderer> m_Sheet;  ///< Must not turn with the sphere.
    float m_DegreesPerHeight = 40.f;           ///< The turn that slides the sky by the height of the screen.
    engine::Quat m_LastRotation;
    engine::Vec2 m_Offset;
    bool m_Veiled = false;
    engine::Vec2 m_VeilClock;  ///< The offset of "_Veil", which runs also during the pause.
    engine::Vec2 m_VeilClockRate;
};
