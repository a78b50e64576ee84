/*
 * Lets other code reach the scene's material list through mSelf.
 */
#include "core/SceneMaterialList.h"

#include "engine/scene/Description.h"

ENGINE_COMPONENT(SceneMaterialList);

void SceneMaterialList::OnCreate() {
    mSelf = this;
}
