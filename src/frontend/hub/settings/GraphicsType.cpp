/*
 * Lets the player choose a graphics quality by button, stores the choice at once and applies it
 * half a second later. The button's caption is the key to the quality table, and the stored
 * preference carries the level from the press to ApplyCurrentLevel. Show selects a button by
 * running the same press handler, so it also stores and schedules a level.
 */
#include "frontend/hub/settings/GraphicsType.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"
#include "ui/buttons/HoldableButton.h"

using namespace engine;

ENGINE_COMPONENT(GraphicsType);

namespace {

struct Quality {
    std::string_view caption;
    // Passed to Screen::SetQualityLevel and kept in the preferences, so changing a number affects
    // choices already stored.
    int level;
    std::string_view description;  ///< {} is the support address.
};

// Kept apart from the table because it is also the fallback for an absent preference and an
// unlisted level.
constexpr Quality kNormal{"Normal", 2,
                          "This is the standard graphics quality level.\n\nIf the game is freezing or jumpy try the "
                          "Fastest\nsetting instead."};
// Captions must equal those on the buttons. Descriptions are format strings, so a literal brace
// has to be doubled.
constexpr Quality kQualities[] = {
    {"Fastest", 0,
     "This setting offers the best performance for lower\nend devices that have trouble running smoothly\n"
     "at the Normal setting.\n\nIf you are still experiencing performance issues\n"
     "after choosing this settings please send an email\nto {} and include your device\n"
     "model and a brief description of the issue."},
    kNormal,
    {"High Res", 5,
     "This setting will provide the best graphics quality\nbut may affect performance on mid to low end devices."},
};

constexpr std::string_view kPreference = "QualityLevel";
constexpr float kApplyDelay = 0.5f;

int StoredLevel() {
    return Prefs().GetInt(kPreference, kNormal.level);
}

}  // namespace

void GraphicsType::Describe(Description<GraphicsType>& type) {
    type.Required("m_MainButtons", &GraphicsType::m_MainButtons);
    type.Required("m_DescriptionText", &GraphicsType::m_DescriptionText);
    type.Required("m_ApplyingMessage", &GraphicsType::m_ApplyingMessage);
    type.Method("ApplyCurrentLevel", &GraphicsType::ApplyCurrentLevel);
}

void GraphicsType::OnStart() {
    mSelf = this;
    for (HoldableButton* button : m_MainButtons)
        button->OnMousePressed.Add(this, &GraphicsType::m_MainButtons_OnMousePressed);
    m_ApplyingMessage->SetActive(false);
}

std::string_view GraphicsType::GetCaptionForQuality() {
    const auto quality = std::ranges::find(kQualities, Screen::QualityLevel(), &Quality::level);
    // A level that is not in the table, such as 3, is reported as "Normal".
    return quality == std::end(kQualities) ? kNormal.caption : quality->caption;
}

void GraphicsType::Show() {
    // A choice that still waits would otherwise be replaced by the level that it was to end.
    if (IsInvoking("ApplyCurrentLevel")) ApplyCurrentLevel();
    m_ApplyingMessage->SetActive(false);
    // Pressing the matching button also stores its level. A screen at the unlisted level 3
    // therefore selects Normal and moves to 2 after the delay.
    for (HoldableButton* button : m_MainButtons)
        if (button->Caption() == GetCaptionForQuality()) m_MainButtons_OnMousePressed(*button);
}

void GraphicsType::m_MainButtons_OnMousePressed(HoldableButton& sender) {
    for (HoldableButton* button : m_MainButtons) button->SetState(button == &sender);
    const auto found = std::ranges::find(kQualities, sender.Caption(), &Quality::caption);
    // An unknown caption keeps the stored level and empties the description.
    const Quality chosen = found == std::end(kQualities) ? Quality{"", StoredLevel(), ""} : *found;
    // The address is passed for every quality; fmt ignores an argument that the text does not use.
    m_DescriptionText->SetText(fmt::format(fmt::runtime(chosen.description), Settings::Get("supportEmail").AsString()));
    Prefs().SetInt(kPreference, chosen.level);
    // Shown just when the level will change. The delay that follows leaves time for the message to
    // appear before the switch.
    if (chosen.level != Screen::QualityLevel()) m_ApplyingMessage->SetActive(true);
    Invoke("ApplyCurrentLevel", kApplyDelay);
}

void GraphicsType::ApplyCurrentLevel() {
    // Reads the preference and not the pressed button, so after several quick presses the last
    // choice is applied.
    Screen::SetQualityLevel(StoredLevel());
    m_ApplyingMessage->SetActive(false);
}
