#include "online/messages/PushNotification.h"

#include <fmt/format.h>

#include "core/AppGlobal.h"
#include "core/ScreenFade.h"
#include "core/shared/Formats.h"
#include "core/shared/Parsers.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Xml.h"
#include "engine/render/Texture.h"
#include "engine/scene/Description.h"
#include "online/service/WebInterface.h"

using namespace engine;
using namespace SharedCode;

ENGINE_COMPONENT(PushNotification);

namespace {

constexpr Vec2 kLayout = AppGlobal::mDevelopmentScreenSize;
constexpr Rect kScrollRect{0.15f * kLayout.x, 0.25f * kLayout.y, 0.7f * kLayout.x, 0.5f * kLayout.y};
constexpr float kCaptionWidth = kScrollRect.width - 30.f;
constexpr float mSpacing = 2.f;
constexpr float mPadding = 10.f;
constexpr int kAboveTheMenus = -2;

bool IsLeavingScene() {
    return ScreenFade::mSelf && ScreenFade::mSelf->CurrentState() == ScreenFade::FadeState::FadeOut;
}

}  // namespace

void PushNotification::Describe(Description<PushNotification>& type) {
    type.Field("m_ShadeStyle", &PushNotification::m_ShadeStyle);
    type.Field("m_BGStyle", &PushNotification::m_BGStyle);
    type.Field("m_ContentStyle", &PushNotification::m_ContentStyle);
    type.Field("m_ButtonStyle", &PushNotification::m_ButtonStyle);
    type.Field("m_Splitter", &PushNotification::m_Splitter);
    type.Field("m_ButtonSize", &PushNotification::m_ButtonSize);
}

int PushNotification::LastPushNotificationID() {
    return Prefs().GetInt(ppLastPushNotificationID);
}

void PushNotification::SetLastPushNotificationID(int id) {
    Prefs().SetInt(ppLastPushNotificationID, id);
}

void PushNotification::OnCreate() {
    mSelf = this;
}

void PushNotification::OnStart() {
    // Messages that come too late to be seen stay unread, and come again.
    WebInterface::StartGetPushNotifications([asker = Handle<PushNotification>(this)](const std::string& reply) {
        if (asker && !IsLeavingScene()) asker->ReadReply(reply);
    });
}

void PushNotification::ReadReply(std::string_view reply) {
    if (reply.empty()) return;
    const XmlNode list = XmlNode::Parse(reply);
    if (!list) return Log::Debug("the developer messages are not XML");
    const AppGlobal::ScaledGui scaled;
    int last = LastPushNotificationID();
    for (const XmlNode& entry : list.Children()) {
        const XmlNode id = entry.Child("IDPushNotification");
        const XmlNode created = entry.Child("Created");
        const XmlNode text = entry.Child("Message");
        if (!id || !created || !text) return Log::Debug("a developer message is incomplete");
        std::string caption =
            fmt::format("Posted on {}   PST\n\n  {}\n", FormatFullDateTime(ParseDateTime(created.Text())), text.Text());
        const float height = Gui::MeasureHeight(caption, m_ContentStyle, kCaptionWidth);
        m_Messages.push_back({ParseInt(id.Text()), std::move(caption), height});
        last = std::max(last, m_Messages.back().ID);
    }
    if (last > LastPushNotificationID()) SetLastPushNotificationID(last);
}

float PushNotification::CalcViewHeight() const {
    float height = 0.f;
    for (const Message& message : m_Messages) height += message.Height + mSpacing;
    return m_Messages.empty() ? 0.f : height - mSpacing;
}

void PushNotification::OnGui() {
    if (m_Messages.empty() || ScreenFade::IsFading()) return;
    const AppGlobal::ScaledGui scaled;
    Gui::SetDepth(kAboveTheMenus);
    Gui::Box({0.f, 0.f, kLayout.x, kLayout.y}, "", m_ShadeStyle);
    const Rect frame{kScrollRect.x - mPadding, kScrollRect.y - mPadding, kScrollRect.width + 2.f * mPadding,
                     kScrollRect.height + 2.f * mPadding};
    const std::size_t count = m_Messages.size();
    Gui::Box(frame, fmt::format("{} URGENT MESSAGE{} FROM THE DEVELOPER", count, count > 1 ? "S" : ""), m_BGStyle);
    DrawMessages();
    const Rect button{kScrollRect.x + (kScrollRect.width - m_ButtonSize.x) / 2.f,
                      kScrollRect.y + kScrollRect.height + 2.f * mPadding, m_ButtonSize.x, m_ButtonSize.y};
    if (Gui::Button(button, "Ok", m_ButtonStyle)) Owner().SetActive(false);
}

void PushNotification::DrawMessages() {
    const Rect content{0.f, 0.f, 0.5f * kLayout.x, CalcViewHeight()};
    m_ScrollPosition = Gui::BeginScrollView(kScrollRect, m_ScrollPosition, content);
    float y = 0.f;
    for (const Message& message : m_Messages) {
        Gui::Box({0.f, y, kCaptionWidth, message.Height}, message.Caption, m_ContentStyle);
        y += message.Height;
        if (&message != &m_Messages.back()) Gui::DrawTexture({0.f, y, kCaptionWidth, mSpacing}, m_Splitter);
        y += mSpacing;
    }
    Gui::EndScrollView();
}
