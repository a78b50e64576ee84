#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Clickable3DObject;
namespace engine {
class TextMesh;
}

/// Shows the installation's id and the way to the support page.
class AddInsSupportDialog : public engine::Component {
public:
    static void Describe(engine::Description<AddInsSupportDialog>& type);

    /// The support page for this installation; empty while there is no service.
    static std::string ContactUrl();

    void Show();
    void Hide() { Owner().SetActive(false); }

    static inline engine::Handle<AddInsSupportDialog> mSelf;

private:
    void OnCreate() override;
    void m_Button_Close_OnMouseUp();

    engine::Handle<engine::TextMesh> m_Caption;
    engine::Handle<engine::TextMesh> m_IIDText;
    engine::Handle<Clickable3DObject> m_Button_Close;
    engine::Handle<Clickable3DObject> m_Button_Contact;
    engine::Ref<engine::AudioClip> m_OpenDialog;
    engine::Ref<engine::AudioClip> m_CloseDialog;
};
