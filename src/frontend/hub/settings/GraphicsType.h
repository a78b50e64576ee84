#pragma once

#include "engine/scene/Component.h"

namespace engine {
class TextMesh;
}

class HoldableButton;

/// The hub's tab for the quality of drawing. A button's caption says which level it chooses. The choice is stored at
/// once, and reaches the renderer after a short notice.
class GraphicsType : public engine::Component {
public:
    static void Describe(engine::Description<GraphicsType>& type);

    /// Of the renderer's level.
    static std::string_view GetCaptionForQuality();

    /// Presses the button of the renderer's level.
    void Show();
    void ApplyCurrentLevel();

    static inline engine::Handle<GraphicsType> mSelf;

private:
    void OnEnable() override { Show(); }
    void OnStart() override;

    void m_MainButtons_OnMousePressed(HoldableButton& sender);

    std::vector<engine::Handle<HoldableButton>> m_MainButtons;
    engine::Handle<engine::TextMesh> m_DescriptionText;
    engine::Handle<engine::Object> m_ApplyingMessage;
};
