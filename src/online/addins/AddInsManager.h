#pragma once

#include "engine/scene/Component.h"

/// Prepares the add-ins catalogue. The hub makes one when the scene has none.
class AddInsManager : public engine::Component {
public:
    /// Each time the Add-Ins tab opens.
    void Initialize();

    static inline engine::Handle<AddInsManager> mSelf;

private:
    void OnCreate() override { mSelf = this; }
};
