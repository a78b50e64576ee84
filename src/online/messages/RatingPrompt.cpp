#include "online/messages/RatingPrompt.h"

#include "core/AppGlobal.h"
#include "core/ScreenFade.h"
#include "core/records/PlayerInfo.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Description.h"
#include "online/messages/PushNotification.h"

using namespace engine;

ENGINE_COMPONENT(RatingPrompt);

namespace {

constexpr Vec2 kLayout = AppGlobal::mDevelopmentScreenSize;
constexpr Rect kBox{0.25f * kLayout.x, 0.15f * kLayout.y, 0.5f * kLayout.x, 0.7f * kLayout.y};
constexpr Vec2 kButtonSize{250.f, 50.f};
constexpr int kLastMissionWithoutPrompt = 4;
constexpr int kAboveTheMenus = -1;
// Dims the map round the box, as the other dialogs dim what lies behind them, on a screen of any shape.
constexpr Rect kShade{-kLayout.x, 0.f, 3.f * kLayout.x, kLayout.y};

}  // namespace

void RatingPrompt::Describe(Description<RatingPrompt>& type) {
    type.Field("m_BackgroundStyle", &RatingPrompt::m_BackgroundStyle);
    type.Field("m_ButtonStyle", &RatingPrompt::m_ButtonStyle);
}

void RatingPrompt::OnCreate() {
    mSelf = this;
    LoadPromptStatus();
}

void RatingPrompt::LoadPromptStatus() {
    m_PromptStatus = static_cast<PromptStatus>(Prefs().GetInt(mKey));
}

void RatingPrompt::ShowPrompt() {
    const bool isOpen = m_PromptStatus == PromptStatus::None || m_PromptStatus == PromptStatus::PromptLater;
    if (isOpen && SharedCode::PlayerInfo::GetHighestMissionCompleted() > kLastMissionWithoutPrompt)
        Owner().SetActive(true);
}

void RatingPrompt::OnGui() {
    if (ScreenFade::IsFading() || PushNotification::Showing()) return;
    const AppGlobal::ScaledGui scaled;
    Gui::SetDepth(kAboveTheMenus);
    Gui::Fill(kShade, Color(0.01f, 0.02f, 0.05f, 0.7f));
    Gui::Fill({kBox.x + 8.f, kBox.y + 8.f, kBox.width - 16.f, kBox.height - 16.f}, Color(0.01f, 0.02f, 0.05f, 0.95f));
    Gui::Box(kBox, "Enjoying Vantorra Quessal?\nPlease take a moment to rate it!", m_BackgroundStyle);
    if (AnswerButton(100.f, "Rate it now!", PromptStatus::Rated))
        Device::OpenUrl(Settings::Get("storePage").AsString());
    AnswerButton(170.f, "Ask me later", PromptStatus::PromptLater);
    AnswerButton(260.f, "Don't ask again", PromptStatus::DontPrompt);
}

bool RatingPrompt::AnswerButton(float below, std::string_view caption, PromptStatus status) {
    const Rect area{kBox.x + (kBox.width - kButtonSize.x) / 2.f, kBox.y + below, kButtonSize.x, kButtonSize.y};
    if (!Gui::Button(area, caption, m_ButtonStyle)) return false;
    Prefs().SetInt(mKey, static_cast<int>(status));
    Hide();
    return true;
}
