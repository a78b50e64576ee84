/*
 * Presents one add-in at a time, with texts from AddInsTileWindow. Show sets the title and starts
 * the caption; the caption's completion event then starts the note, so the two are typed one after
 * the other. m_Type links these steps, as it carries the add-in from Show to the event. The close
 * button plays its sound and hides the dialog.
 */
#include "online/addins/AddInPurchaseDialog.h"

#include "core/Sounds.h"
#include "core/shared/Text.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "online/addins/AddInsTileWindow.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/text/TypingText.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(AddInPurchaseDialog);

namespace {

constexpr int kCaptionLineLength = 40;
constexpr int kNoteLineLength = 45;

}  // namespace

void AddInPurchaseDialog::Describe(Description<AddInPurchaseDialog>& type) {
    type.Required("m_Title", &AddInPurchaseDialog::m_Title);
    type.Required("m_Caption", &AddInPurchaseDialog::m_Caption);
    type.Required("m_Note", &AddInPurchaseDialog::m_Note);
    type.Required("m_CloseButton", &AddInPurchaseDialog::m_CloseButton);
    type.Field("m_OpenDialog", &AddInPurchaseDialog::m_OpenDialog);
    type.Field("m_CloseDialog", &AddInPurchaseDialog::m_CloseDialog);
}

// The handlers are added here and not in Show, so opening the dialog repeatedly does not add them
// again.
void AddInPurchaseDialog::OnCreate() {
    mSelf = this;
    m_Caption->OnTypingComplete.Add(this, &AddInPurchaseDialog::m_Caption_OnTypingComplete);
    m_CloseButton->OnMouseUp.Add(this, &AddInPurchaseDialog::m_CloseButton_OnMouseUp);
}

void AddInPurchaseDialog::Show(AddInType type) {
    // Stored before the caption starts, because the note is chosen from it later.
    m_Type = type;
    Owner().SetActive(true);
    PlayClip(m_OpenDialog);
    m_Title->SetText(AddInsTileWindow::GetItemTitle(type));
    m_CloseButton->SetEnabled(true);
    m_Note->SetText("", true);
    m_Caption->SetText(FormatCaption(AddInsTileWindow::GetItemDetails(type), kCaptionLineLength));
}

// Reads the add-in when the typing ends, so after a second Show the note belongs to the add-in
// shown last.
void AddInPurchaseDialog::m_Caption_OnTypingComplete() {
    m_Note->SetText(FormatCaption(AddInsTileWindow::GetItemNote(m_Type), kNoteLineLength));
}

void AddInPurchaseDialog::m_CloseButton_OnMouseUp() {
    PlayClip(m_CloseDialog);
    Hide();
}
