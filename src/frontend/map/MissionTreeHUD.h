#pragma once

#include "engine/scene/Component.h"

class Clickable3DObject;

namespace engine {
class TextMesh;
}

/// The buttons and the leaderboard panel that lie over the mission map.
class MissionTreeHUD : public engine::Component {
public:
    static constexpr int topLimit = 10;

    /// Shows Sign In and Join, or Sign Out, and loads the leaderboard again.
    void UpdateSigningButtons();
    void LoadLeaderBoard();

    static inline engine::Handle<MissionTreeHUD> mSelf;

private:
    engine::Handle<Clickable3DObject> m_Button_SignIn;
    engine::Handle<Clickable3DObject> m_Button_Join;
    engine::Handle<Clickable3DObject> m_Button_SignOut;
    engine::Handle<engine::TextMesh> m_TextMesh_SignOutButton;
    engine::Handle<engine::TextMesh> m_TextMesh_TopPlayers_Names;
    engine::Handle<engine::TextMesh> m_TextMesh_TopPlayers_Scores;
};
