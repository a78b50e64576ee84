#pragma once

#include "engine/scene/Component.h"

class Clickable3DObject;
class MenuStarRow;
class MissionMenuRow;

/// The hub's tab with the state of the mission, and the ways to restart or leave it.
class MissionMenu : public engine::Component {
public:
    /// Seconds in the dark before a checkpoint is restored.
    static constexpr float mCheckpointLoadDelay = 3.f;

    static void Describe(engine::Description<MissionMenu>& type);

    /// Restores the checkpoint behind the fader, and shows the mission again.
    static void FadeInAtCheckpoint();

    /// Fills the tab. Nothing outside a mission.
    void Show();
    void ShowRows();
    /// Also ends the pause.
    void Hide();
    void EndGame();
    void LoadCheckpoint() { FadeInAtCheckpoint(); }

    static inline engine::Handle<MissionMenu> mSelf;

private:
    void OnCreate() override;
    void OnEnable() override;

    /// An empty scene name only covers the screen.
    void AbandonRun(const char* scene, std::string_view caption);
    void m_Restart_OnMouseUp();
    void m_Checkpoint_OnMouseUp();
    void m_Exit_OnMouseUp();

    engine::Handle<Clickable3DObject> m_Restart;
    engine::Handle<Clickable3DObject> m_Checkpoint;
    engine::Handle<Clickable3DObject> m_Exit;
    engine::Handle<engine::Object> m_RowAnchor;
    engine::Handle<MissionMenuRow> m_MissionMenuRowPrefab;

    std::vector<engine::Handle<MissionMenuRow>> m_MissionMenuRows;  ///< By MissionStatType.
    std::vector<engine::Handle<MenuStarRow>> m_MenuStarRows;
};
