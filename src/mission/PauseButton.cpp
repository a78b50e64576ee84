/*
 * Pauses and resumes play, and makes the button pulse while attribute points are waiting. A click,
 * a device pause and the Escape key all go through PauseIfPlaying into Toggle, which sets the
 * shared flag, freezes the boss animations and shows the hub; Toggle(false) undoes these. Each
 * frame OnFrame works out anew whether the button should flash, and swaps the pause sign for the
 * badge only when the answer differs from m_IsFlashing.
 */
#include "mission/PauseButton.h"

#include "core/camera/CameraHelper.h"
#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "core/shared/Geometry.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "frontend/hub/InventoryHUD_BG.h"
#include "frontend/panels/TutorialMessages.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/enemies/bosses/BossManager.h"
#include "player/special/SpecialWeaponButton.h"
#include "ui/animators/AnimatePosition.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;

ENGINE_COMPONENT(PauseButton);

namespace {

constexpr float kLargestPulse = 1.25f;

int AttributePoints() {
    return LevelManager::mPlayerInfo ? LevelManager::mPlayerInfo->m_AttributePoints : 0;
}

bool HasJustEarnedPoint() {
    return LevelManager::mSceneInfo && LevelManager::mSceneInfo->m_NewAttributePointEarnedThisRound;
}

// Does nothing in a mission that has no boss manager.
void FreezeBosses(bool frozen) {
    BossManager* bosses = MissionSpawnManager::mSelf ? MissionSpawnManager::mSelf->m_BossManager.Get() : nullptr;
    if (bosses) frozen ? bosses->PauseAnimations() : bosses->ResumeAnimations();
}

}  // namespace

void PauseButton::Describe(Description<PauseButton>& type) {
    type.Required("m_Clickable3DObject", &PauseButton::m_Clickable3DObject);
    type.Required("m_ForeGround_Pause", &PauseButton::m_ForeGround_Pause);
    type.Required("m_ForeGround_Add", &PauseButton::m_ForeGround_Add);
    type.Required("m_ScrollingCaption", &PauseButton::m_ScrollingCaption);
    type.Required("m_TextMesh_SkillPoints", &PauseButton::m_TextMesh_SkillPoints);
}

void PauseButton::OnCreate() {
    mSelf = this;
    m_Clickable3DObject->OnMouseUp.Add(this, &PauseButton::PauseIfPlaying);
    Device::OnPause.Add(this, &PauseButton::PauseIfPlaying);
    // Taken before Pulse first changes the scale, as every later size is a multiple of it.
    m_DefaultScale = m_ForeGround_Add->Owner().LocalScale();
}

void PauseButton::OnEnable() {
    m_ForeGround_Add->Owner().SetActive(m_IsFlashing);
}

void PauseButton::OnStart() {
    SetBounds();
    m_ScrollingCaption->Owner().SetActive(false);
    m_TextMesh_SkillPoints->SetText("");
}

void PauseButton::OnDestroy() {
    // The flag is static and outlives the button; left set, it would carry the pause into the next
    // mission.
    mGamePaused = false;
}

void PauseButton::SetBounds() {
    // Without a main camera the previous bounds stay in force.
    if (const Camera* camera = CameraHelper::GetCameraForTag("MainCamera"))
        mBounds2D = SharedCode::GetBounds2D(m_ForeGround_Pause->WorldBounds(), camera, 0.1f);
}

void PauseButton::UpdateSkillPointsText() {
    if (!mSelf) return;
    const int points = AttributePoints();
    // With 3 points the text is "+3"; with none it is cleared.
    mSelf->m_TextMesh_SkillPoints->SetText(points > 0 ? "+" + std::to_string(points) : "");
}

void PauseButton::PauseIfPlaying() {
    // OnFrame calls this every frame while Escape is held, and the flag test keeps a paused game
    // from being toggled again.
    if (!mGamePaused && LevelManager::IsPlaying()) Toggle(true);
}

void PauseButton::Toggle(bool pause, bool bypassSound) {
    // Covers both directions: while a tip shows, a call to resume is dropped as well.
    if (TutorialMessages::IsVisible()) return;
    mGamePaused = pause;

    // The screen is chosen before the hub is shown further down. Clearing the flag keeps later
    // pauses from changing the screen until another point is earned.
    if (pause && HasJustEarnedPoint()) {
        // No screen has this name, so the hub opens on its default one, where the point can be spent.
        InventoryHUD_BG::mLastSelectedScreen = "STATS";
        LevelManager::mSceneInfo->m_NewAttributePointEarnedThisRound = false;
    }
    FreezeBosses(pause);

    if (InventoryHUD_BG* hub = InventoryHUD_BG::mSelf) {
        if (pause) {
            hub->Show(InventoryHUD_BG::MenuSource::Gameplay);
        } else {
            if (!bypassSound) hub->AudioClip_CloseMenu();
            hub->Toggle(false);
        }
    }

    // They come back when the closing hub has the ship's weapons laid out again.
    if (!mGamePaused) return;
    for (SpecialWeaponButton* button : SpecialWeaponButton::mSpecialWeaponButtons)
        if (button) button->Owner().SetActive(false);
}

void PauseButton::OnFrame() {
    if (Input::IsKeyHeld(Key::Escape)) PauseIfPlaying();

    const bool flashing = HasJustEarnedPoint() || AttributePoints() > 0;
    if (flashing != m_IsFlashing) SetFlashing(flashing, HasJustEarnedPoint());
    if (flashing) Pulse();
}

// The button is put into its corner in its first frame, after it started, and the area must be where it is drawn.
void PauseButton::OnLateFrame() {
    SetBounds();
}

void PauseButton::SetFlashing(bool flashing, bool withCaption) {
    m_IsFlashing = flashing;
    m_ForeGround_Add->Owner().SetLocalScale(m_DefaultScale);
    m_ForeGround_Add->Owner().SetActive(flashing);
    m_ForeGround_Pause->Owner().SetActive(!flashing);
    m_ScrollingCaption->Owner().SetActive(withCaption);
}

void PauseButton::Pulse() {
    // The factor climbs from 1 by 0.5 a second, reaches 1.25 after about half a second, then drops
    // straight back to 1. It can overshoot the limit by one frame's step.
    m_ScalePercentage = m_ScalePercentage < kLargestPulse ? m_ScalePercentage + m_ScaleSpeed * Time::Delta() : 1.f;
    m_ForeGround_Add->Owner().SetLocalScale(m_DefaultScale * m_ScalePercentage);
}
