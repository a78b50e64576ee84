#pragma once

#include "engine/scene/Component.h"
#include "online/addins/AddIns.h"

/// Prepares the add-ins catalogue. The hub makes one when the scene has none.
class AddInsManager : public engine::Component {
public:
    static inline engine::Handle<AddInsManager> mSelf;

    /// Each time the Add-Ins tab opens.
    void Initialize() { SharedCode::AddIns::Load(); }
};
