#pragma once

#include "engine/scene/Component.h"

/// The hub's Add-Ins tab.
class AddInsOverlay : public engine::Component {
public:
    static inline engine::Handle<AddInsOverlay> mSelf;
};
