#pragma once

#include "engine/scene/Component.h"

/// Marks the area in which the hub's tabs show.
class ContentMenu : public engine::Component {
public:
    static inline engine::Handle<ContentMenu> mSelf;

private:
    void OnStart() override { mSelf = this; }
};
