/*
 * Offers a single dialog through mSelf: Show opens it for an add-in, and Hide closes it. The
 * private handlers are run by events of the caption and the close button.
 */
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "online/addins/AddInType.h"

class Clickable3DObject;
class TypingText;
namespace engine {
class TextMesh;
}

/// Types out what an add-in does, and then a note on how it takes effect.
class AddInPurchaseDialog : public engine::Component {
public:
    static void Describe(engine::Description<AddInPurchaseDialog>& type);

    void Show(AddInType type);
    // Deactivates the object without destroying it, so a later Show can use it again.
    void Hide() { Owner().SetActive(false); }

    // Set in OnCreate, so it is of use only once the dialog has been created.
    static inline engine::Handle<AddInPurchaseDialog> mSelf;

private:
    void OnCreate() override;
    void m_Caption_OnTypingComplete();
    void m_CloseButton_OnMouseUp();

    engine::Handle<engine::TextMesh> m_Title;
    engine::Handle<TypingText> m_Caption;
    engine::Handle<TypingText> m_Note;
    engine::Handle<Clickable3DObject> m_CloseButton;
    engine::Ref<engine::AudioClip> m_OpenDialog;
    engine::Ref<engine::AudioClip> m_CloseDialog;

    // Kept as a member because the caption's event passes no add-in to its handler.
    AddInType m_Type = AddInType::skillpoints_1;
};
