#pragma once

#include "engine/scene/Component.h"

class MeshFadeRecursive;

namespace engine {
class TextMesh;
}

/// The overlay behind which the player's progress is saved and the statistics are uploaded.
class SavingMessage : public engine::Component {
public:
    static void Describe(engine::Description<SavingMessage>& type);

    /// Fades in and then saves the live record, with the results of the run if it completed a mission.
    void Show(bool missionComplete);
    void BeginFadeOut();
    /// At once, but not without the save that Show promised.
    void Hide();
    /// Makes that save and stores the statistics now, unless that is done. Call it before resetting what they hold.
    void SavePending();

    static inline engine::Handle<SavingMessage> mSelf;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

    void SaveRecord();

    engine::Handle<MeshFadeRecursive> m_MeshFadeRecursive;
    engine::Handle<engine::TextMesh> m_Caption;
    bool m_MissionComplete = false;
    bool m_SavePending = false;
    bool m_StatsPending = false;
    float m_WaitStarted = 0.f;
    float m_WaitDuration = 0.25f;  ///< Seconds from the save to the upload.
};
