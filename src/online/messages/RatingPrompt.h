#pragma once

#include "core/records/PlayerInfo.h"
#include "engine/scene/Component.h"

/// Asks a player who is some way into the campaign to rate the game.
class RatingPrompt : public engine::Component {
public:
    /// The preferences hold the numbers.
    enum class PromptStatus { None, PromptLater, DontPrompt, Rated };

    static inline engine::Handle<RatingPrompt> mSelf;

    /// Unless it is too early, or the player has answered for good.
    void ShowPrompt() {
        const bool isOpen = m_PromptStatus == PromptStatus::None || m_PromptStatus == PromptStatus::PromptLater;
        if (isOpen && SharedCode::PlayerInfo::GetHighestMissionCompleted() > 4) Owner().SetActive(true);
    }

private:
    PromptStatus m_PromptStatus = PromptStatus::None;
};
