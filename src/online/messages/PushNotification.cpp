#include "online/messages/PushNotification.h"

#include "engine/platform/Preferences.h"

int PushNotification::LastPushNotificationID() {
    return engine::Prefs().GetInt(ppLastPushNotificationID);
}
