#pragma once

#include "engine/scene/Component.h"

/// The overlay that shows the developers' messages.
class PushNotification : public engine::Component {
public:
    static inline engine::Handle<PushNotification> mSelf;

    /// The menus and every button ignore input meanwhile.
    static bool Showing() { return mSelf && mSelf->Owner().IsActive() && !mSelf->m_Messages.empty(); }
    /// The highest id among the messages that were received.
    static int LastPushNotificationID();

    static constexpr std::string_view ppLastPushNotificationID = "LastPushNotificationID";

private:
    std::vector<std::string> m_Messages;
};
