#include "frontend/hub/InventoryHUD_BG.h"

#include "ui/dialogs/ConfirmationPrompt.h"

namespace {

template <class... Dialog>
bool IsAnyShowing() {
    return ((Dialog::mSelf && Dialog::mSelf->Owner().IsActive()) || ...);
}

}  // namespace

bool InventoryHUD_BG::IsDialogShowing() {
    return IsAnyShowing<ConfirmationPrompt>();
}
