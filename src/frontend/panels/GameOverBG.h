#pragma once

#include "engine/audio/AudioClip.h"
#include "frontend/panels/MissionPanel.h"

class Clickable3DObject;

/// The panel after the last life: restart the mission, go back to the last checkpoint, or leave.
class GameOverBG : public MissionPanel {
public:
    static inline engine::Handle<GameOverBG> mSelf;

    static void Describe(engine::Description<GameOverBG>& type);

    void Show();
    /// Also ends a pause.
    void Hide();
    void ToggleButtons(bool show);
    void LoadCheckpoint();

private:
    void OnStart() override;
    void OnFrame() override;
    void OnFadedIn() override;
    void OnFadedOut() override { ToggleButtons(false); }

    void UpdateCheckpointButton();
    void m_RestartButton_OnMouseUp();
    void m_CheckpointButton_OnMouseUp();
    void m_ExitButton_OnMouseUp();

    engine::Handle<Clickable3DObject> m_RestartButton;
    engine::Handle<Clickable3DObject> m_CheckpointButton;
    engine::Handle<Clickable3DObject> m_ExitButton;
    engine::Ref<engine::AudioClip> m_ShowClip;
    bool m_Initialized = false;
};
