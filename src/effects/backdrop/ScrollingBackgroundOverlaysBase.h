#pragma once

#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

/// The base of the components that dress the backdrop for the mission, once in a scene: an opaque ground, a picture
/// that turns, and a stack of transparent layers. A renderer for which the mission has nothing is hidden.
class ScrollingBackgroundOverlaysBase : public engine::Component {
public:
    static void Describe(engine::Description<ScrollingBackgroundOverlaysBase>& type);

    void SetAllLayers();

protected:
    using Materials = std::vector<engine::Ref<engine::Material>>;

    /// A mission's materials. Any of them may be null.
    struct Layers {
        engine::Ref<engine::Material> opaque;
        engine::Ref<engine::Material> rotating;
        Materials transparent;  ///< From back to front.
    };

    void OnCreate() override;

private:
    void OnEnable() override { ShowBehind(!m_Covers); }
    void OnStart() override;
    void OnDisable() override { ShowBehind(true); }

    void ShowBehind(bool show);
    virtual Layers ChooseLayers(int mission) = 0;

    engine::Handle<engine::Renderer> m_BackgroundRenderer;
    engine::Handle<engine::Renderer> m_TransparentBackgroundRenderer;
    std::vector<engine::Handle<engine::Renderer>> m_RotatingBackgroundRenderers;
    std::vector<engine::Handle<engine::Object>> m_Behind;  ///< Switched off when the ground would hide them anyway.
    bool m_Covers = false;
};
