#pragma once

#include "engine/scene/Component.h"

/// Describes one add-in.
class AddInPurchaseDialog : public engine::Component {
public:
    static inline engine::Handle<AddInPurchaseDialog> mSelf;

    void Hide() { Owner().SetActive(false); }
};
