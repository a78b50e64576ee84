#pragma once

#include <string_view>

#include "engine/gui/GuiStyle.h"
#include "engine/scene/Component.h"

/// Asks a player who is some way into the campaign to rate the game. It hides itself when it starts.
class RatingPrompt : public engine::Component {
public:
    /// The preferences hold the numbers.
    enum class PromptStatus { None, PromptLater, DontPrompt, Rated };

    static constexpr std::string_view mKey = "RatingPrompt";

    static void Describe(engine::Description<RatingPrompt>& type);

    /// Unless it is too early, or the player has answered for good.
    void ShowPrompt();
    void LoadPromptStatus();
    void Hide() { Owner().SetActive(false); }

    static inline engine::Handle<RatingPrompt> mSelf;

private:
    void OnCreate() override;
    void OnStart() override { Hide(); }
    void OnGui() override;
    /// Draws a button this far below the top of the box. Pressing it stores the status and hides the prompt.
    bool AnswerButton(float below, std::string_view caption, PromptStatus status);

    engine::GuiStyle m_BackgroundStyle;
    engine::GuiStyle m_ButtonStyle;

    PromptStatus m_PromptStatus = PromptStatus::None;
};
