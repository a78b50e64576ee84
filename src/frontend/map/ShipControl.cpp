/*
 * Flies the ship to the tile named by m_SelectedTileIndex, which the map's other classes may
 * write. Each fixed step takes a drag if the ship was not under way, turns it towards the tile,
 * moves the marker and the panel there, and then flies straight ahead. OnFrame puts the visible
 * mesh, a separate object, on the ship and adds the bank. StartSelectedMission hands the tile's
 * mission over and fades to the next scene.
 */
#include "frontend/map/ShipControl.h"

#include "core/GameOptions.h"
#include "core/MusicController.h"
#include "core/ScreenFade.h"
#include "core/shared/Geometry.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"
#include "frontend/map/MissionTreeHUD.h"
#include "frontend/map/MissionTreeTile.h"
#include "frontend/map/MissionTreeTileHUD.h"
#include "frontend/map/MissionTreeTileSelection.h"
#include "frontend/map/MissionTreeTileSpawner.h"
#include "frontend/title/SplashGUIMenus.h"
#include "mission/LevelManager.h"
#include "online/messages/PushNotification.h"
#include "ui/buttons/Clickable3DObject.h"

using namespace engine;
using SharedCode::GameOptions;

ENGINE_COMPONENT(ShipControl);

namespace {

constexpr float mTurnSpeed = 3.f;       ///< Degrees a step.
constexpr float mMoveSpeed = 5.f;       ///< Units a second, near the tile.
constexpr float rotationSpeed = 2.f;    ///< Degrees a step, under a drag.
constexpr float minDragDistance = 1.f;  ///< Pixels.
constexpr float mDistLimit = 5.f;       ///< Nearer than this it turns harder.
constexpr float kArrivalDistance = 1.f;
constexpr float kRestDistance = 0.1f;
constexpr float kFadeSeconds = 0.5f;

bool EndsCampaign(const MissionTreeTile& tile) {
    return ShipControl::GetCampaignEndStatus(tile.MissionNumber()) == ShipControl::CampaignEndStatus::IsMapPackEnd;
}

}  // namespace

void ShipControl::Describe(Description<ShipControl>& type) {
    type.Base<SeenByCamera>();
    type.Needs<AudioSource>();
    type.Required("m_ShipMesh", &ShipControl::m_ShipMesh);
    type.Field("m_SelectedTileIndex", &ShipControl::m_SelectedTileIndex);
    type.Field("m_MaxDegrees", &ShipControl::m_MaxDegrees);
    type.Field("m_TiltSpeed", &ShipControl::m_TiltSpeed);
}

ShipControl::CampaignEndStatus ShipControl::GetCampaignEndStatus(int missionNumber) {
    // With the present section counts this is mission 81, the only one that EndsCampaign accepts;
    // 51 has a status of its own but starts like an ordinary mission.
    if (missionNumber == MissionTreeTileSpawner::MaxAccessibleMission) return CampaignEndStatus::IsMapPackEnd;
    return missionNumber == 51 ? CampaignEndStatus::IsBaseEnd_WithMapPack : CampaignEndStatus::IsNotEnd;
}

void ShipControl::OnCreate() {
    mSelf = this;
    m_AudioSource = Owner().Get<AudioSource>();
    m_InitialVolume = m_AudioSource->Volume();
    // Read before the mesh is detached, while its local rotation is still relative to the ship.
    // OnFrame applies it on top of the ship's rotation.
    m_ShipRotationOffset = m_ShipMesh->LocalRotation();
    m_ShipMesh->SetParent(nullptr);
    m_ShipOffset = m_ShipMesh->Position() - Owner().Position();
    LevelManager::LoadPlayerInfo();
}

void ShipControl::OnEnable() {
    ToggleSelectionBorder(false);
    // Having no parent, the mesh does not follow this object's active state and has to be switched
    // along with it.
    m_ShipMesh->SetActive(true);
}

void ShipControl::OnDisable() {
    if (m_ShipMesh) m_ShipMesh->SetActive(false);
}

MissionTreeTile* ShipControl::SelectedTile() const {
    return MissionTreeTileSpawner::TileAt(m_SelectedTileIndex);
}

void ShipControl::OnFixedStep() {
    // Stands before the fade check, so that a button released during a fade still ends the drag.
    if (!Input::IsMouseHeld()) m_IsDragging = false;
    if (ScreenFade::IsFading()) return;
    // Reading the flag also clears it, and SteerTo sets it again while the ship is under way.
    // Dragging is therefore refused during a flight, except for a drag that is already reflected
    // in m_IsDragging, which merely stops the steering.
    if (!std::exchange(m_ShipMovingLastFrame, false)) DragScreen();

    const MissionTreeTile* tile = SelectedTile();
    ToggleSelectionBorder(tile != nullptr);
    if (tile) {
        SteerTo(*tile);
        MarkTile(*tile);
    }
    UpdateEngineSound(Fly(tile ? tile->Owner().Position() : Vec3()));
}

void ShipControl::OnFrame() {
    m_ShipMesh->SetPosition(Owner().Position() + m_ShipOffset);
    // The bank goes to the mesh alone. The ship's own rotation stays level, so the bearings taken
    // from its forward axis are not disturbed.
    m_ShipMesh->SetRotation(Owner().Rotation() * m_ShipRotationOffset * AngleAxis(m_TiltValue, kForward));
}

void ShipControl::DragScreen() {
    if (SplashGUIMenus::IgnoreInput() || PushNotification::Showing() || !Input::IsMouseHeld()) return;
    const Vec2 pointer = Input::MousePosition();
    if (m_IsDragging) {
        // Like a wheel: the top and the bottom of the screen turn it opposite ways.
        const float leftward = m_LastDragPosition.x - pointer.x;
        const bool upperHalf = pointer.y > Screen::Size().y / 2.f;
        // The distance decides only whether to turn and which way, not how far. A pointer moved 10
        // pixels left in the upper half gives true == true and turns by -2 degrees; in the lower
        // half it turns by +2.
        if (std::abs(leftward) >= minDragDistance)
            Turn((leftward > minDragDistance) == upperHalf ? -rotationSpeed : rotationSpeed);
    } else if (MissionTreeTileSpawner::mSelf && MissionTreeTileSpawner::mSelf->IsPositionInTile(pointer)) {
        // A press over a tile starts no drag, which leaves it to count as a click. A drag already
        // begun may cross tiles freely.
        return;
    }
    m_LastDragPosition = pointer;
    m_IsDragging = true;
    // Renewed on every step of the drag, so IgnoreTileClicks holds for another second after the
    // release.
    SetLastDragged();
}

void ShipControl::SteerTo(const MissionTreeTile& tile) {
    const float distance = Distance(tile.Owner().Position(), Owner().Position());
    m_ShipMovingLastFrame = distance > kArrivalDistance;
    // Zero on arrival, which ends the steering and lets TiltWings level the ship, while Fly may
    // still creep on to kRestDistance.
    const float remaining = m_ShipMovingLastFrame ? DegreesToFace(tile.Owner().Position()) : 0.f;
    if (remaining != 0.f && !m_IsDragging) {
        // With 90 degrees remaining, a ship 10 units away turns by the limit of 3 in a step, but
        // one 2 units away by (1 - 2/5) * 90 = 54. The growing share lets it close in on the tile
        // instead of circling it.
        Turn(distance < mDistLimit ? (1.f - distance / mDistLimit) * remaining
                                   : Clamp(remaining, -mTurnSpeed, mTurnSpeed));
    }
    TiltWings(remaining);

    MissionTreeHUD* hud = MissionTreeHUD::mSelf;
    if (!hud) return;
    hud->m_Button_Start->SetEnabled(!m_ShipMovingLastFrame);
    if (!m_ShipMovingLastFrame) hud->UpdateStartButton(EndsCampaign(tile) ? "COMPLETE\nCAMPAIGN" : "START MISSION");
}

void ShipControl::MarkTile(const MissionTreeTile& tile) const {
    const Vec3 position = tile.Owner().Position();
    if (MissionTreeTileSelection::mSelf) MissionTreeTileSelection::mSelf->Owner().SetPosition(position);
    TogglePopupHUD(true);
    // SetMission, called just above, may have begun a fade-out. The panel then stays at the old
    // tile until that is over, rather than jumping away with the old mission's texts.
    if (MissionTreeTileHUD* panel = MissionTreeTileHUD::mSelf; panel && !panel->IsFadingOut())
        panel->Owner().SetPosition(position);
}

bool ShipControl::Fly(Vec3 target) {
    const float distance = Distance(target, Owner().Position());
    if (distance <= kRestDistance) return false;
    // Far off the ship is faster: from 10 units on the factor is 3, giving 15 units a second,
    // while at 2.5 units it is 1.5, giving 7.5.
    const float speed = Clamp(distance / mDistLimit + 1.f, 1.f, 3.f) * mMoveSpeed;
    // The movement follows the heading, not the target, so the ship reaches the tile only because
    // SteerTo turns it.
    Owner().Translate(Normalized(Owner().Forward()) * speed * Time::Delta());
    return true;
}

void ShipControl::UpdateEngineSound(bool moving) {
    // Acts only when the sound and the movement disagree, so Play is not called again on each
    // step. The volume is read when the sound starts, so a change of the option is heard from the
    // next start on.
    if (moving == m_AudioSource->IsPlaying()) return;
    if (!moving) return m_AudioSource->Stop();
    if (!GameOptions::SoundOn()) return;
    m_AudioSource->SetVolume(m_InitialVolume * GameOptions::SoundVolume());
    m_AudioSource->Play();
}

void ShipControl::TiltWings(float degreesRemaining) {
    // Rounding leaves a hair of an angle on a straight course, which would rock the wings.
    const bool level = std::abs(degreesRemaining) < 0.01f;
    const float target = level ? 0.f : Sign(degreesRemaining) * m_MaxDegrees;
    // Levelling runs at twice the rate: with the default values, 45 degrees of bank are gone in 45
    // / 70, about 0.64 seconds.
    m_TiltValue = MoveTowardsAngle(m_TiltValue, target, (level ? 2.f : 1.f) * m_TiltSpeed * Time::Delta());
}

float ShipControl::DegreesToFace(Vec3 target) const {
    return DeltaAngle(SharedCode::Bearing(Owner().Forward()), SharedCode::Bearing(target - Owner().Position()));
}

// Set afresh from the heading: turns piled on each other would tip the ship out of the plane, above every tile.
void ShipControl::Turn(float degrees) {
    const float heading = SharedCode::Bearing(Owner().Forward()) + degrees;
    Owner().SetRotation(LookRotation(SharedCode::CalculateVelocity3DFromAngle(heading * kDegToRad), kForward));
}

void ShipControl::ToggleSelectionBorder(bool show) const {
    if (MissionTreeTileSelection::mSelf) MissionTreeTileSelection::mSelf->Owner().SetActive(show);
}

void ShipControl::TogglePopupHUD(bool show) const {
    if (!show || !MissionTreeTileHUD::mSelf) return;
    MissionTreeTileHUD::mSelf->Owner().SetActive(true);
    MissionTreeTileHUD::mSelf->SetMission(m_SelectedTileIndex);
}

void ShipControl::ForcePosition() {
    const MissionTreeTile* tile = SelectedTile();
    Owner().SetPosition(tile ? tile->Owner().Position() : Vec3());
    // The mission number is one more than the tile's own index, so it is the index of the next
    // tile: mission 5 sits at index 4, and TileAt(5) is mission 6. The last mission has no next
    // tile and leaves the heading alone.
    if (const MissionTreeTile* next = tile ? MissionTreeTileSpawner::TileAt(tile->MissionNumber()) : nullptr)
        Turn(DegreesToFace(next->Owner().Position()));
}

void ShipControl::StartSelectedMission() {
    const MissionTreeTile* tile = SelectedTile();
    if (!tile || !ScreenFade::mSelf) return;
    MissionSpawnManager::mCurrentMission = tile->MissionNumber();
    if (EndsCampaign(*tile)) {
        ScreenFade::mSelf->StartFadeOut("IsoMiniGame", kFadeSeconds);
        MusicController::StartFadeIn(MusicController::Clip::IntroSong, 0.1f);
        return;
    }
    SplashGUIMenus::SetState(SplashGUIMenus::MenuState::Loading);
    ScreenFade::mRequestAdOnFadeIn = true;
    ScreenFade::mSelf->StartFadeOut("GlobalMission", kFadeSeconds);
    // Ends the steering and, through OnDisable, hides the detached mesh as well.
    Owner().SetActive(false);
}
