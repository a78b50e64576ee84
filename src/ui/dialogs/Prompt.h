#pragma once

#include <any>

#include "ui/buttons/Clickable3DObject.h"

/// A question with a Yes and a Cancel button, which holds on to the asker's own values until it is answered. It hides
/// itself when it starts.
class Prompt : public engine::Component {
public:
    static void Describe(engine::Description<Prompt>& type);

    /// Raised with `cancelled`, while Args and Source can still be read.
    engine::Event<Prompt&, bool> OnResponse;

    /// Replaces a question that is still open.
    void Show(std::string_view message, std::any args, engine::Component* source = nullptr);
    void Hide() { Owner().SetActive(false); }
    void Reset();

    const std::any& Args() const { return m_Args; }
    engine::Component* Source() const { return m_Source; }

protected:
    void OnCreate() override;

private:
    void OnStart() override;
    void Respond(bool cancelled);

    engine::Handle<Clickable3DObject> m_ButtonYes;
    engine::Handle<Clickable3DObject> m_ButtonCancel;
    engine::Handle<engine::TextMesh> m_Caption;

    std::any m_Args;
    engine::Handle<engine::Component> m_Source;
    bool m_WasShown = false;
};
