#pragma once

#include "engine/scene/Component.h"

class LeaderBoardSignIn;

/// The hub's tab with the leaderboard.
class ScreenLeaderboard : public engine::Component {
public:
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

    static inline engine::Handle<ScreenLeaderboard> mSelf;

    engine::Handle<LeaderBoardSignIn> m_SignInDialogPrefab;  ///< The scene's dialog, once the screen is created.
};
