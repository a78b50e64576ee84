#pragma once

#include <string>

#include "engine/scene/Component.h"

class Clickable3DObject;

namespace engine {
class TextMesh;
}

/// The buttons and the leaderboard panel that lie over the mission map.
class MissionTreeHUD : public engine::Component {
public:
    static constexpr int topLimit = 10;

    static inline engine::Handle<MissionTreeHUD> mSelf;

    static void Describe(engine::Description<MissionTreeHUD>& type);

    /// Shows Sign In and Join, or Sign Out, and loads the leaderboard again.
    void UpdateSigningButtons();
    void LoadLeaderBoard();
    void LoadLeaderBoardResult(const std::string& xml);
    void UpdateStartButton(std::string_view caption);
    /// Back and Help lie under the hub's Done, and are not to take the second tap of a double tap on it.
    void HoldOffTopButtons();

    engine::Handle<Clickable3DObject> m_Button_Start;
    engine::Handle<Clickable3DObject> m_Button_NextMission;
    engine::Handle<Clickable3DObject> m_Button_PreviousMission;
    engine::Handle<engine::TextMesh> m_TextMesh_NextMission;
    engine::Handle<engine::TextMesh> m_TextMesh_PreviousMission;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    void mSelf_OnDownloadLeaderBoardPlayerScore(const std::string& response);

    engine::Handle<Clickable3DObject> m_Button_ShipConfig;
    engine::Handle<Clickable3DObject> m_Button_Back;
    engine::Handle<Clickable3DObject> m_Button_SignIn;
    engine::Handle<Clickable3DObject> m_Button_SignOut;
    engine::Handle<Clickable3DObject> m_Button_Join;
    engine::Handle<Clickable3DObject> m_Button_Help;
    engine::Handle<Clickable3DObject> m_Button_SwitchDifficulty;
    engine::Handle<engine::TextMesh> m_TextMesh_SignOutButton;
    engine::Handle<engine::TextMesh> m_TextMesh_TopPlayers_Names;
    engine::Handle<engine::TextMesh> m_TextMesh_TopPlayers_Scores;
    float m_TopButtonsLiveAt = 0.f;
};
