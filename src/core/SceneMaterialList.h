#pragma once

#include "engine/scene/Component.h"

/// Marks the object under which a scene keeps its materials.
class SceneMaterialList : public engine::Component {
public:
    static inline engine::Handle<SceneMaterialList> mSelf;

private:
    void OnCreate() override;
};
