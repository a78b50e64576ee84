#pragma once

#include "engine/scene/Component.h"

/// The overlay that shows the developers' messages.
class PushNotification : public engine::Component {
public:
    static inline engine::Handle<PushNotification> mSelf;

    /// The menus and every button ignore input meanwhile.
    static bool Showing() { return mSelf && mSelf->Owner().IsActive() && !mSelf->m_Messages.empty(); }

private:
    std::vector<std::string> m_Messages;
};
