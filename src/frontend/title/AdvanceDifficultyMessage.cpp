/*
 * Offers the player who has finished the game a harder difficulty for the same save. Show fades
 * the message in, and the caption is set when that fade is complete. Advance opens the difficulty
 * bar; a choice made there resets the save to the new difficulty and leaves for the title scene,
 * while the back button leaves without a reset.
 */
#include "frontend/title/AdvanceDifficultyMessage.h"

#include <fmt/core.h>

#include "core/ScreenFade.h"
#include "core/records/PlayerInfo.h"
#include "core/saves/SaveSlots.h"
#include "engine/scene/Description.h"
#include "frontend/title/DifficultySelectionBar.h"
#include "ui/buttons/Clickable3DObject.h"
#include "ui/fades/MeshFadeRecursive.h"
#include "ui/text/TypingText.h"

using namespace engine;

ENGINE_COMPONENT(AdvanceDifficultyMessage);

void AdvanceDifficultyMessage::Describe(Description<AdvanceDifficultyMessage>& type) {
    type.Needs<MeshFadeRecursive>();
    type.Required("m_Caption", &AdvanceDifficultyMessage::m_Caption);
    type.Required("m_Burron_Back", &AdvanceDifficultyMessage::m_Burron_Back);
    type.Required("m_Burron_Advance", &AdvanceDifficultyMessage::m_Burron_Advance);
}

// The index is shown one higher, so index 0 reads as level "1".
std::string AdvanceDifficultyMessage::GetCaption() {
    return fmt::format(
        "You completed the game on difficulty level \"{}\"\n"
        "You may now continue the current save on a different difficulty\n"
        "and keep your current stats, inventory and gold.\n"
        "Your stars and completed missions will all be reset.",
        Index(SaveSlots::mCurrentDifficulty) + 1);
}

void AdvanceDifficultyMessage::OnCreate() {
    mSelf = this;
    m_Burron_Advance->OnMouseUp.Add(this, &AdvanceDifficultyMessage::Advance);
    m_Burron_Back->OnMouseUp.Add(this, [this] {
        // While the bar is open it has its own back button, so this one is ignored.
        if (!DifficultySelectionBar::IsShowing()) ExitScene();
    });
    m_Clickable3DObjects = Owner().GetAllInChildren<Clickable3DObject>();
    m_MeshFadeRecursive = Owner().Get<MeshFadeRecursive>();
    // The same event reports both directions: a finished fade-in starts the caption, any other
    // fade hides the message.
    m_MeshFadeRecursive->OnFadeComplete.Add(
        this, [this](FadeState fade) { fade == FadeState::FadeIn ? m_Caption->SetText(GetCaption()) : Hide(); });
}

void AdvanceDifficultyMessage::OnStart() {
    m_Caption->SetText("");
    Hide();
    if (!DifficultySelectionBar::mSelf) return;
    DifficultySelectionBar::mSelf->OnDifficultySelected.Add(this, [this](Difficulty difficulty, bool) {
        // The reset comes before the exit, so that it is done by the time the next scene is
        // loaded.
        SharedCode::PlayerInfo::ResetToNewDifficulty(difficulty);
        ExitScene();
    });
}

void AdvanceDifficultyMessage::Show() {
    Owner().SetActive(true);
    m_MeshFadeRecursive->StartFadeIn(2.f);
}

void AdvanceDifficultyMessage::Advance() {
    if (!DifficultySelectionBar::mSelf || DifficultySelectionBar::IsShowing()) return;
    const Difficulty next = NextHarder(SaveSlots::mCurrentDifficulty);
    // Must precede Show, which works out the bar's limit from the stored maximum. The level stays
    // unlocked even if the player then cancels.
    DifficultySelectionBar::SetMaxDifficulty(next);
    DifficultySelectionBar::mSelf->Show(next, false, SplashGUIMenus::MenuState::MissionSelect);
}

void AdvanceDifficultyMessage::ExitScene() {
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("SpaceSplash", 2.f);
    // With the buttons off, a second tap during the fade cannot start the exit again.
    for (Clickable3DObject* button : m_Clickable3DObjects)
        if (button) button->SetEnabled(false);
}
