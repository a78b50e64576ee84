#pragma once

#include "engine/scene/Scene.h"

/// Loads a scene when told to, without the fader.
class SceneLoader : public engine::Component {
public:
    static void Describe(engine::Description<SceneLoader>& type);

    void LoadScene() { engine::LoadScene(_strSceneToLoad); }

private:
    std::string _strSceneToLoad;
};
