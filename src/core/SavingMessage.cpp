/*
 * Shows a message while the player's record is saved and the scores are sent. Show marks the work
 * as pending and fades the message in; the end of that fade writes the record and starts a short
 * wait, after which OnFrame stores the stats, tries the upload and lets the message fade out and
 * hide. The pending flags are cleared as the work is taken up, so it is done once whichever step
 * gets there first, even when the message is disabled midway.
 */
#include "core/SavingMessage.h"

#include <utility>

#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/service/WebInterface.h"
#include "ui/fades/MeshFadeRecursive.h"

using namespace engine;
using SharedCode::LeaderBoardStats;

ENGINE_COMPONENT(SavingMessage);

namespace {

constexpr float kFadeSpeed = 2.f;
constexpr float kLongestUploadWait = 5.f;

}  // namespace

void SavingMessage::Describe(Description<SavingMessage>& type) {
    type.Needs<MeshFadeRecursive>();
    type.Required("m_Caption", &SavingMessage::m_Caption);
    type.Method("BeginFadeOut", &SavingMessage::BeginFadeOut);
}

void SavingMessage::OnCreate() {
    mSelf = this;
    m_MeshFadeRecursive = Owner().Get<MeshFadeRecursive>();
    m_MeshFadeRecursive->OnFadeComplete.Add(this, [this](MeshFadeRecursive::FadeState state) {
        // The same event reports both fades. The record is written only after the fade-in, when
        // the message is fully visible.
        if (state == MeshFadeRecursive::FadeState::FadeOut) return Hide();
        m_WaitStarted = Time::Now();
        SaveRecord();
    });
}

// A Show that came before the start has work pending, and its message must stay.
void SavingMessage::OnStart() {
    if (!m_SavePending) Hide();
}

void SavingMessage::OnDisable() {
    SavePending();
    m_WaitStarted = 0.f;
}

void SavingMessage::Show(bool missionComplete) {
    if (LevelManager::mSelf && LevelManager::mSelf->m_IsTutorialLevel) return;
    if (LevelManager::mSceneInfo && missionComplete && MissionSpawnManager::mCurrentMission > 0)
        LeaderBoardStats::SetMissionHighScore(MissionSpawnManager::mCurrentMission, LevelManager::mSceneInfo->m_Score);

    // Drops the time limit of an earlier upload, which would otherwise fade out this new message.
    CancelInvoke();
    m_Caption->SetText("Saving Profile...");
    m_WaitStarted = 0.f;
    // A completed mission that is not saved yet stays completed when Show(false) follows; once it
    // is saved, the new value counts alone.
    m_MissionComplete = missionComplete || (m_SavePending && m_MissionComplete);
    m_SavePending = m_StatsPending = true;
    Owner().SetActive(true);
    m_MeshFadeRecursive->StartFadeIn(kFadeSpeed);
}

void SavingMessage::OnFrame() {
    // A start of 0 means that no wait is running.
    if (m_WaitStarted <= 0.f || !Time::Passed(Time::Now(), m_WaitStarted + m_WaitDuration)) return;
    m_WaitStarted = 0.f;
    SavePending();
    if (!LeaderBoardStats::WaitingToUpload() || !WebInterface::mSelf) return BeginFadeOut();
    m_Caption->SetText("Uploading Stats...");
    WebInterface::mSelf->StartUploadLeaderboardScores();
    // The message leaves after 5 seconds even if the upload has not ended by then.
    Invoke("BeginFadeOut", kLongestUploadWait);
}

void SavingMessage::BeginFadeOut() {
    CancelInvoke();
    // A fade-out already under way is not started afresh.
    if (m_MeshFadeRecursive->CurrentState() != MeshFadeRecursive::FadeState::FadeOut)
        m_MeshFadeRecursive->StartFadeOut(kFadeSpeed);
}

void SavingMessage::Hide() {
    SavePending();
    // Save before this, as Hide does; the OnDisable that may follow then finds nothing left to
    // write.
    Owner().SetActive(false);
}

void SavingMessage::SavePending() {
    SaveRecord();
    if (std::exchange(m_StatsPending, false) && LeaderBoardStats::WaitingToUpload()) LeaderBoardStats::SaveToDisk();
}

void SavingMessage::SaveRecord() {
    if (std::exchange(m_SavePending, false) && LevelManager::mPlayerInfo)
        LevelManager::mPlayerInfo->Save(m_MissionComplete);
}
