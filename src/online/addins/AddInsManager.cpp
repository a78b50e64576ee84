/*
 * Passes the opening of the tab on to the catalogue window, if there is one.
 */
#include "online/addins/AddInsManager.h"

#include "engine/scene/Description.h"
#include "online/addins/AddInsTileWindow.h"

ENGINE_COMPONENT(AddInsManager);

void AddInsManager::Initialize() {
    if (AddInsTileWindow::mSelf) AddInsTileWindow::mSelf->Initialize();
}
