#pragma once

#include "engine/scene/Component.h"

class LeaderBoardSignIn;

/// The hub's tab with the leaderboard.
class ScreenLeaderboard : public engine::Component {
public:
    static inline engine::Handle<ScreenLeaderboard> mSelf;

    engine::Handle<LeaderBoardSignIn> m_SignInDialogPrefab;  ///< The scene's dialog, once the screen is created.
};
