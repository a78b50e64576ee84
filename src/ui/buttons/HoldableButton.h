#pragma once

#include "ui/buttons/Clickable3DObject.h"

/// A button that stays down once it is pressed, such as a tab. Its owner releases it.
class HoldableButton : public engine::Component {
public:
    static void Describe(engine::Description<HoldableButton>& type);

    engine::Event<HoldableButton&> OnMousePressed;

    void SetState(bool pressed);
    bool IsPressed() const { return m_IsPressed; }
    /// Empty without a text, and until the button is created.
    std::string_view Caption() const { return m_TextMesh ? std::string_view(m_TextMesh->Text()) : ""; }

    engine::Handle<Clickable3DObject> m_Clickable3DObject;
    engine::Handle<engine::TextMesh> m_TextMesh;

private:
    void OnCreate() override;
    void OnStart() override;
    void m_Clickable3DObject_OnMousePressed();

    engine::Ref<engine::Material> m_Pressed;
    engine::Color m_UpColor{0.5f, 0.5f, 0.5f};
    engine::Color m_PressedColor = engine::kWhite;

    engine::Ref<engine::Material> m_Up;
    engine::Handle<engine::Renderer> m_MeshRenderer;
    bool m_IsPressed = false;
};
