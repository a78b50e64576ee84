#pragma once

#include "engine/scene/Component.h"

/// Shows the installation's id and the way to the support page.
class AddInsSupportDialog : public engine::Component {
public:
    static inline engine::Handle<AddInsSupportDialog> mSelf;

    void Hide() { Owner().SetActive(false); }
};
