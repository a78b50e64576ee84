#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

/// The farthest sky: clouds all round the viewer, which turn with the object. They are drawn as one flat picture that
/// tiles and slides by as much as the object turns, so there is no pole or seam however far the sphere has tumbled.
class SkySphere : public engine::Component {
public:
    static void Describe(engine::Description<SkySphere>& type);

    /// The colours of the thin and of the dense gas.
    void SetColors(engine::Color start, engine::Color end);
    void SetTexture(engine::Ref<engine::Texture> texture);
    /// Chooses the part of the sky that is ahead, in screen heights.
    void SetOffset(engine::Vec2 offset) { m_Offset = offset; }

private:
    void OnCreate() override;
    void OnBeforeRender() override;

    engine::Handle<engine::Renderer> m_Sheet;  ///< Must not turn with the sphere.
    float m_DegreesPerHeight = 40.f;           ///< The turn that slides the sky by the height of the screen.
    engine::Quat m_LastRotation;
    engine::Vec2 m_Offset;
};
