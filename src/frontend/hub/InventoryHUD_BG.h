#pragma once

#include "engine/scene/Component.h"

/// The inventory and pause hub, with its tabs.
class InventoryHUD_BG : public engine::Component {
public:
    static inline engine::Handle<InventoryHUD_BG> mSelf;

    /// Whether a modal dialog lies over the hub. One that the scene lacks counts as not showing.
    static bool IsDialogShowing();
};
