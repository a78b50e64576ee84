/*
 * Connects the Support button to the support dialog. A press does nothing while a hub dialog is
 * showing or when no support dialog exists.
 */
#include "online/addins/AddInsOverlay.h"

#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "online/addins/AddInsSupportDialog.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(AddInsOverlay);

void AddInsOverlay::Describe(Description<AddInsOverlay>& type) {
    type.Required("m_Button_Support", &AddInsOverlay::m_Button_Support);
}

void AddInsOverlay::OnCreate() {
    mSelf = this;
    m_Button_Support->OnMouseUp.Add(this, [] {
        if (!InventoryHUD_BG::IsDialogShowing() && AddInsSupportDialog::mSelf) AddInsSupportDialog::mSelf->Show();
    });
}
