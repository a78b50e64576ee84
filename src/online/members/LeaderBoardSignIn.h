#pragma once

#include "engine/scene/Component.h"

/// The dialog in which a member signs in to the leaderboard.
class LeaderBoardSignIn : public engine::Component {
public:
    static inline engine::Handle<LeaderBoardSignIn> mSelf;

    /// `parentScreen`, which may be null, is hidden meanwhile.
    void Show(engine::Object* parentScreen) {
        Owner().SetActive(true);
        m_ParentScreen = parentScreen;
        if (parentScreen) parentScreen->SetActive(false);
    }

private:
    engine::Handle<engine::Object> m_ParentScreen;
};
