#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/gui/GuiStyle.h"
#include "engine/scene/Component.h"

/// Asks the service for the developers' messages that this device has not had yet, and lays them over the screen.
class PushNotification : public engine::Component {
public:
    static constexpr std::string_view ppLastPushNotificationID = "LastPushNotificationID";

    static void Describe(engine::Description<PushNotification>& type);

    /// The menus and every button ignore input meanwhile.
    static bool Showing() { return mSelf && mSelf->Owner().IsActive() && !mSelf->m_Messages.empty(); }
    /// The highest id among the messages that were received.
    static int LastPushNotificationID();
    static void SetLastPushNotificationID(int id);

    /// Shows the messages and marks them as read. A damaged reply is shown up to the damage, and marks nothing.
    void ReadReply(std::string_view reply);
    float CalcViewHeight() const;

    static inline engine::Handle<PushNotification> mSelf;

private:
    struct Message {
        int ID;
        std::string Caption;
        float Height;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnGui() override;
    void DrawMessages();

    engine::GuiStyle m_ShadeStyle;
    engine::GuiStyle m_BGStyle;
    engine::GuiStyle m_ContentStyle;
    engine::GuiStyle m_ButtonStyle;
    engine::Ref<engine::Texture> m_Splitter;
    engine::Vec2 m_ButtonSize;

    std::vector<Message> m_Messages;
    engine::Vec2 m_ScrollPosition;
};
