/*
 * Draws the title's pages in immediate mode: OnGui picks a page from m_MenuState on each pass, and
 * a button draws itself and reports its click in the same call. A click moves on by changing
 * m_MenuState, a flag or m_SelectedSaveIndex, which the list sets and the two save pages use to
 * look up their save again. The dialogs share one box, one heading and one button row, so their
 * positions all follow from m_SaveSlotInitialOffset and the scale fields.
 */
#include <fmt/core.h>

#include "core/AppGlobal.h"
#include "core/SavingMessage.h"
#include "core/ScreenFade.h"
#include "core/Sounds.h"
#include "core/saves/Profiles.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/Service.h"
#include "core/shared/XmlHelpers.h"
#include "engine/gui/Gui.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "frontend/hub/Screens.h"
#include "frontend/title/SplashGUIMenus.h"
#include "online/messages/PushNotification.h"

using namespace engine;

namespace {

constexpr Vec2 kLayout = AppGlobal::mDevelopmentScreenSize;
// In layout units, unlike kMapHeadingTop, which is a share of the layout's height.
constexpr float mVersionY = 10.f;
// Distance between row tops in row heights: rows 0.1 high start 0.13 apart, which leaves a gap of
// 0.03.
constexpr float kRowPitch = 1.3f;
constexpr float kMapHeadingTop = 0.025f;
constexpr std::string_view blankSlotCaption = "New Save";

/// From shares of the layout.
Rect Area(Vec2 corner, Vec2 size) {
    // Horizontal values scale with the layout's width and vertical ones with its height. On a
    // layout of 1000 by 600, a size of {0.5, 0.1} becomes 500 by 60.
    return {corner.x * kLayout.x, corner.y * kLayout.y, size.x * kLayout.x, size.y * kLayout.y};
}

// Takes the style by value, so the caller's member keeps its own alignment.
GuiStyle Aligned(GuiStyle style, TextAnchor alignment) {
    style.alignment = alignment;
    return style;
}

std::string RowCaption(const XmlNode& save) {
    if (!save) return std::string(blankSlotCaption);
    std::string caption = SaveSlots::GetSaveGameCaption(save);
    // A save without a stored play time shows its caption alone.
    if (const XmlNode time = save.Find("PlayerInfo/m_TotalPlaytime"))
        caption.append(" - ").append(SaveSlots::FormatPlayTime(SharedCode::GetNodeValue_Float(time)));
    return caption;
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view SplashGUIMenus::GetHelpPage() {
    return "Welcome to Mission Select!\n\n"
           "On this screen you can choose which mission you want to play, view mission specific Top Scores,\n"
           "Sign in to / Join the leader-board and upgrade your skills.\n\n"
           "HOW TO SELECT A MISSION:\n"
           " - tap on a mission you want to play and your ship will navigate to it.\n"
           " - Once your ship has reached the selected mission you can play the mission by pressing the\n"
           "   \"Start Mission\" button.\n"
           " - If the mission you want is not visible you can rotate the view by dragging your finger horizontally\n"
           "   across the bottom or top of the screen.  If the mission is still out of view you may first need to fly\n"
           "   to other visible missions to get closer.\n\n"
           "NOTES:\n"
           " - Missions become visible when you complete the preceding mission.\n"
           " - Each mission can be played repeatedly.\n"
           " - You must sign in to the leader-board in order to be ranked in the \"Top Players\".";
}

void SplashGUIMenus::OnGui() {
    // Needs a name to live until the pass ends; a temporary would be destroyed before the first
    // control is drawn.
    const AppGlobal::ScaledGui scaled;
    // Buttons that are not drawn cannot report clicks, so this also blocks input to the pages
    // during a fade or a notification.
    if (ScreenFade::IsFading() || PushNotification::Showing()) return;
    // DrawSaveSelected fills these texts only when the left one is empty. Clearing them on the
    // other pages keeps one save's statistics from showing up under the next save.
    if (m_MenuState != MenuState::SaveSelected) {
        m_detailsLeft.clear();
        m_detailsRight.clear();
    }
    DrawVersion();
    switch (m_MenuState) {
        case MenuState::Splash: return DrawSplash();
        case MenuState::SavedGames: return DrawSavedGames();
        case MenuState::SaveSelected: return DrawSaveSelected();
        case MenuState::DeleteConfirmationPrompt: return DrawDeletePrompt();
        case MenuState::MissionSelect: return DrawMissionSelect();
        // Only the version is drawn here in these states.
        case MenuState::DifficultySelection:
        case MenuState::ShowInventory:
        case MenuState::Loading: return;
    }
}

void SplashGUIMenus::DrawVersion() const {
    Rect area{kLayout.x - 150.f, mVersionY, 120.f, 60.f};
    // The message replaces both the version and the install number.
    if (AppGlobal::IsVersionOutDated()) return Gui::Box(area, AppGlobal::VersionMessage(), m_VersionStyle);
    Gui::Box(area, "ver: " + AppGlobal::mVersion, m_VersionStyle);
    // The second box overlaps the first, which is 60 high; the shift only puts its text one line
    // lower.
    area.y += 15.f;
    Gui::Box(area, fmt::format("IID#: {}", AppGlobal::InstallID()), m_VersionStyle);
}

void SplashGUIMenus::DrawSplash() {
    Gui::DrawTexture(Area(m_LogoOffset, m_LogoScale), m_SplashLogo, Gui::ScaleMode::Fit);

    const Rect tapMessage = Area(m_SplashTapMessageOffset, m_SplashTapMessageScale);
    // The opacity swings between 0.5 and 1, once in about 2.1 seconds (2π / 3).
    Gui::SetColor(kWhite.WithAlpha(0.75f + 0.25f * std::sin(3.f * Time::Now())));
    Gui::DrawTexture(tapMessage, m_SplashTapMessage, Gui::ScaleMode::Fit);
    Gui::SetColor(kWhite);

    Gui::Box({tapMessage.x, kLayout.y - 40.f, tapMessage.width, 20.f}, AppGlobal::CopyrightLine(), m_CopyrightStyle);
    // An uncaptioned button over the whole layout makes a tap anywhere count.
    if (Gui::Button(Area({}, {1.f, 1.f}), "", m_ClickArea)) {
        PlayAudio_TransitionClip_Forward();
        ReturnToList();
    }
}

void SplashGUIMenus::DrawSavedGames() {
    // The heading takes the first position, hence row + 1. With rows 0.1 high, row 0 starts 0.13
    // below the heading's top, row 3 starts 0.52 below it, and "Exit Game", passed as row 4, 0.65.
    const auto rowArea = [this](int row) {
        const float below = static_cast<float>(row + 1) * kRowPitch * m_SaveSlotScale.y;
        return Area(m_SaveSlotInitialOffset + Vec2(0.f, below), m_SaveSlotScale);
    };
    DrawHeading(m_SaveSlotInitialOffset.y, "SAVED GAMES");
    bool rowClicked = false;
    for (int row = 0; row < maxSlots; ++row) {
        const XmlNode save = SaveInRow(row);
        if (!Gui::Button(rowArea(row), RowCaption(save), save ? m_MainActionStyle : m_SaveSlotStyle)) continue;
        PlayAudio_TransitionClip_Forward();
        m_SelectedSaveIndex = row;
        rowClicked = true;
    }
    if (Gui::Button(rowArea(maxSlots), "Exit Game", m_SaveSlotStyle)) Device::Quit();
    // The pass that sees the click only stores the row; a later pass opens it. An index of 0 or
    // more left over from another page would also open its row here, so code that leads back to
    // the list must see to it that the index is negative.
    if (!rowClicked && m_SelectedSaveIndex >= 0) OpenSelectedRow();
}

void SplashGUIMenus::DrawSaveSelected() {
    const XmlNode save = SaveInRow(m_SelectedSaveIndex);
    // The save is looked up on every pass, so the page gives way as soon as its row no longer
    // holds one.
    if (!save) return ReturnToList();
    // Empty text means not built yet; afterwards the texts are reused from pass to pass.
    if (m_detailsLeft.empty()) {
        GetSaveGameDetails(save, m_detailsLeft, m_detailsRight);
        m_SaveHeading = SaveSlots::GetSaveGameCaption(save);
    }

    Rect columns = DrawDialog(m_SaveHeading);
    // The shift must come before the width shrinks. A box 400 wide gives an inset of 30 and a
    // width of 340, which leaves 30 on the right as well.
    columns.x += 0.075f * columns.width;
    columns.width *= 0.85f;
    // Both columns fill the same rectangle, and only their alignment keeps them apart.
    Gui::Box(columns, m_detailsLeft, Aligned(m_SaveSelectedBoxContentStyle, TextAnchor::MiddleLeft));
    Gui::Box(columns, m_detailsRight, Aligned(m_SaveSelectedBoxContentStyle, TextAnchor::MiddleRight));

    // Buttons start 0.2 apart, so at the default width of 0.2 they touch, and the row reaches 0.05
    // past a heading 0.5 wide on both sides.
    const float left = m_SaveSlotInitialOffset.x;
    if (DialogButton(left - 0.05f, "Back", m_SaveSlotStyle)) {
        PlayAudio_TransitionClip_Back();
        ReturnToList();
    }
    if (DialogButton(left + 0.15f, "Delete", m_SaveSlotStyle)) {
        PlayAudio_TransitionClip_Forward();
        // m_SelectedSaveIndex stays as it is, because the prompt finds its save through it.
        m_MenuState = MenuState::DeleteConfirmationPrompt;
    }
    if (DialogButton(left + 0.35f, "Load", m_MainActionStyle)) {
        PlayAudio_TransitionClip_Forward();
        LoadSave(save);
        // LoadSave can lead back to the list, which would open this row again if the index were
        // kept.
        m_SelectedSaveIndex = -1;
    }
}

void SplashGUIMenus::DrawDeletePrompt() {
    const XmlNode save = SaveInRow(m_SelectedSaveIndex);
    if (!save) return ReturnToList();
    DrawQuestion("Delete Confirmation",
                 fmt::format("Are you sure you want to delete \"{}\"?\nThis process cannot be undone.",
                             SaveSlots::GetSaveGameCaption(save)));
    if (LeftAnswer("Confirm Delete")) {
        PlayAudio_TransitionClip_Forward();
        DeleteSaveSlot(save);
        ReturnToList();
    }
    if (RightAnswer("Cancel")) {
        PlayAudio_TransitionClip_Back();
        ReturnToList();
    }
}

void SplashGUIMenus::DrawMissionSelect() {
    if (!m_ShowHelp && !m_ShowSignOut) {
        // The saving message takes the heading's place.
        if (!IsAnyScreenActive<SavingMessage>()) DrawHeading(kMapHeadingTop, "MISSION SELECT");
        return;
    }
    // Filled before the page is drawn, so that it dims the map and not the text.
    Gui::Fill(Area({}, {1.f, 1.f}), Color(0.01f, 0.02f, 0.05f, 0.92f));
    // Help wins when both flags are set; the sign-out prompt then appears once help is closed.
    m_ShowHelp ? DrawHelp() : DrawSignOutPrompt();
}

void SplashGUIMenus::DrawHelp() {
    // Takes the button's middle: at a width of 0.25, 0.35 spans 0.225 to 0.475 and 0.65 spans
    // 0.525 to 0.775.
    const auto button = [this](float middle, std::string_view caption) {
        return Gui::Button(Area({middle - m_HelpButtonScale.x / 2.f, 0.85f}, m_HelpButtonScale), caption,
                           m_SaveSlotStyle);
    };
    DrawHeading(kMapHeadingTop, "MISSION SELECT - HELP");
    // The box reaches down to 0.9 and the buttons start at 0.85, so they must be drawn after it.
    Gui::Box(Area({0.05f, 0.1f}, {0.9f, 0.8f}), GetHelpPage(), m_HelpStyle);
    if (button(0.35f, "Online Forums")) {
        Device::OpenUrl(fmt::format("https://{}/Forum.aspx?productid={}", Settings::Get("webSite").AsString(),
                                    SharedCode::mGameID));
    }
    if (button(0.65f, "Close Help")) {
        PlayAudio_TransitionClip_Back();
        m_ShowHelp = false;
    }
}

void SplashGUIMenus::DrawSignOutPrompt() {
    DrawQuestion("Leader-board Sign Out",
                 "Are you sure you want to sign out of the Leader-Board?\n\n"
                 "NOTE: Your scores and stats will not be transmitted until you sign back in.");
    // Here the left answer cancels, while in the delete prompt it confirms.
    if (LeftAnswer("Cancel")) m_ShowSignOut = false;
    if (RightAnswer("Sign Out")) {
        Profiles::SignOutUser();
        m_ShowSignOut = false;
    }
}

void SplashGUIMenus::DrawHeading(float top, std::string_view text) const {
    Gui::Box(Area({m_SaveSlotInitialOffset.x, top}, m_SaveSlotScale), text, m_SlotHeadingStyle);
}

// Centres the box and returns it in layout units for the caller's content. The heading starts
// 0.075 above it, so one 0.1 high overlaps the box and has to be drawn second.
Rect SplashGUIMenus::DrawDialog(std::string_view heading) const {
    const float top = m_SaveSlotInitialOffset.y;
    const Rect box = Area({(1.f - m_SaveSelectedBoxScale.x) / 2.f, top}, m_SaveSelectedBoxScale);
    Gui::Box(box, "", m_SaveSelectedBoxStyle);
    DrawHeading(top - 0.075f, heading);
    return box;
}

void SplashGUIMenus::DrawQuestion(std::string_view heading, std::string_view question) const {
    Rect text = DrawDialog(heading);
    GuiStyle style = Aligned(m_SaveSelectedBoxContentStyle, TextAnchor::UpperLeft);
    style.padding.y = 0.16f * text.width;  // The moved rectangle reaches past the box.
    text.x += 0.08f * text.width;
    text.y += 0.12f * text.height;
    Gui::Box(text, question, style);
}

bool SplashGUIMenus::DialogButton(float left, std::string_view caption, const GuiStyle& style) const {
    // Leaves a gap of 5% of the box's height under the box: a height of 0.5 puts the buttons 0.525
    // below its top.
    const float top = m_SaveSlotInitialOffset.y + 1.05f * m_SaveSelectedBoxScale.y;
    return Gui::Button(Area({left, top}, m_SaveSelectedButtonScale), caption, style);
}

bool SplashGUIMenus::LeftAnswer(std::string_view caption) const {
    // With buttons 0.2 wide the left answer spans 0.2 to 0.4 and the right one 0.6 to 0.8, one
    // button's width apart around the middle.
    return DialogButton(0.5f - 1.5f * m_SaveSelectedButtonScale.x, caption, m_SaveSlotStyle);
}

bool SplashGUIMenus::RightAnswer(std::string_view caption) const {
    return DialogButton(0.5f + 0.5f * m_SaveSelectedButtonScale.x, caption, m_SaveSlotStyle);
}

void SplashGUIMenus::PlayAudio_TransitionClip_Forward() const {
    SharedCode::PlayClip(m_TransitionClip_Forward);
}

void SplashGUIMenus::PlayAudio_TransitionClip_Back() const {
    SharedCode::PlayClip(m_TransitionClip_Back);
}
