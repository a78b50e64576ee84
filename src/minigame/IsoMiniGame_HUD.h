#pragma once

#include "ui/buttons/Clickable3DObject.h"

/// The buttons of the bonus game, its streak, and the top ten of its leaderboard.
class IsoMiniGame_HUD : public engine::Component {
public:
    static constexpr int mIsoMiniGameMissionNumber = 10000;  ///< Its key on the service.
    static constexpr int topLimit = 10;
    static inline engine::Handle<IsoMiniGame_HUD> mSelf;

    static void Describe(engine::Description<IsoMiniGame_HUD>& type);

    void UpdateCaption();
    void IncrementStreak();
    void ResetStreak();
    /// Uploads and resets the streak, and offers Replay in place of the controls.
    void EndRun();
    void LoadLeaderBoard();
    void LoadLeaderBoardResult(const std::string& xml);

    int m_CurrentStreak = 0;  ///< Asteroids shot down in this run.

private:
    using Button = engine::Handle<Clickable3DObject>;
    using Text = engine::Handle<engine::TextMesh>;

    void OnCreate() override;
    void OnStart() override;
    void m_Button_Back_OnMouseUp();
    void m_Button_Replay_OnMouseUp();

    Button m_Button_Back, m_Button_Replay, m_Button_Left, m_Button_Right, m_Button_Fire;
    Text m_TextMesh_TopPlayers_Names, m_TextMesh_TopPlayers_Scores, m_TextMesh_CurrentStreak;
};
