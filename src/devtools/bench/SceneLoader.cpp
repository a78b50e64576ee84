/*
 * Registers the component and makes its required scene name and its LoadScene method known by
 * name.
 */
#include "devtools/bench/SceneLoader.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(SceneLoader);

void SceneLoader::Describe(Description<SceneLoader>& type) {
    type.Required("_strSceneToLoad", &SceneLoader::_strSceneToLoad);
    type.Method("LoadScene", &SceneLoader::LoadScene);
}
