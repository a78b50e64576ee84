/*
 * Keeps the in-mission display in step with the live records. OnCreate fills in starting texts and
 * makes the special weapon buttons, OnStart lays them out and picks the timer or the progress
 * meter, and OnFrame refreshes the meters, time and score. Other code reports events such as
 * damage, lost gold or new lives through methods that find the display by mSelf and skip the
 * drawing when there is none. Damage and nuke flashes share one overlay and one start time.
 */
#include "player/hud/PlayerHUD3D.h"

#include <fmt/core.h>

#include "core/camera/CameraHelper.h"
#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "core/shared/Formats.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PauseButton.h"
#include "mission/enemies/bosses/BossManager.h"
#include "player/special/SpecialWeaponButton.h"
#include "ui/text/ScrollingText.h"

using namespace engine;

ENGINE_COMPONENT(PlayerHUD3D);

namespace {

std::string NumberCaption(int number) {
    return "x " + SharedCode::FormatWhole(number);
}

/// Successive captions fall to the right, straight down and to the left.
void DropCaption(std::string_view text, const TextMesh& from, int& directionSwitch,
                 ScrollingText::MaterialColor color) {
    ScrollingText* caption = ScrollingTextManager::GetAvailableScrollingText();
    if (!caption) return;
    // The switch runs 0, 1, 2, which gives a side of 1, 0 and -1. At 0 the caption starts 0.1 to
    // the right and drifts right; at 2 it mirrors that. The switch moves on only when a caption
    // was free.
    const auto side = static_cast<float>(1 - directionSwitch);
    directionSwitch = (directionSwitch + 1) % 3;
    caption->ShowScrolling(text, from.WorldBounds().center + Vec3(0.1f * side, -0.15f, 0.f), {0.0015f * side, -0.01f},
                           0.5f, color, {0.005f * side, -0.01f});
}

}  // namespace

void PlayerHUD3D::Describe(Description<PlayerHUD3D>& type) {
    type.Required("m_ShardsValue", &PlayerHUD3D::m_ShardsValue);
    type.Required("m_Lives", &PlayerHUD3D::m_Lives);
    type.Required("m_TimeCaption", &PlayerHUD3D::m_TimeCaption);
    type.Required("m_TimeValue", &PlayerHUD3D::m_TimeValue);
    type.Required("m_ScoreValue", &PlayerHUD3D::m_ScoreValue);
    type.Required("m_ScoreMultiplierValue", &PlayerHUD3D::m_ScoreMultiplierValue);
    type.Required("m_ArmorCaption", &PlayerHUD3D::m_ArmorCaption);
    type.Required("m_ShieldCaption", &PlayerHUD3D::m_ShieldCaption);
    type.Required("m_GunnerCaption", &PlayerHUD3D::m_GunnerCaption);
    type.Required("m_SuperChargerCaption", &PlayerHUD3D::m_SuperChargerCaption);
    type.Required("m_WeaponButtonPlaceholder", &PlayerHUD3D::m_WeaponButtonPlaceholder);
    type.Required("m_SpecialWeaponButtonPrefab", &PlayerHUD3D::m_SpecialWeaponButtonPrefab);
    type.Required("m_BossHealthMeterParent", &PlayerHUD3D::m_BossHealthMeterParent);
    type.Required("m_BossHealthMeter", &PlayerHUD3D::m_BossHealthMeter);
    type.Required("m_MissionProgressMeterParent", &PlayerHUD3D::m_MissionProgressMeterParent);
    type.Required("m_MissionProgressMeter", &PlayerHUD3D::m_MissionProgressMeter);
    type.Required("m_MissionProgressMeterCaption", &PlayerHUD3D::m_MissionProgressMeterCaption);
    type.Required("m_DamageOverlay", &PlayerHUD3D::m_DamageOverlay);
    type.Field("m_DamageColor", &PlayerHUD3D::m_DamageColor);
    type.Field("m_NukeColor", &PlayerHUD3D::m_NukeColor);
    type.Field("m_DamageOverlayDuration", &PlayerHUD3D::m_DamageOverlayDuration);
}

void PlayerHUD3D::OnCreate() {
    mSelf = this;
    m_ShardsValue->SetText("x 0");
    m_Lives->SetText("x 2");
    m_TimeValue->SetText("00:00");
    m_ScoreValue->SetText("0");
    m_ScoreMultiplierValue->SetText("1");
    // Captions start hidden; a meter shows its own through ShowStatus, as the armour meter does
    // when it counts its blocks.
    for (Status status : {Status::Armor, Status::Shield, Status::Gunner, Status::SuperCharger})
        ShowStatus(status, false);
    ToggleBossHealthMeter(false);
    // One button for each type is made here, switched off, before OnStart has them placed.
    for (SpecialWeaponType type : kSpecialWeaponTypes) {
        SpecialWeaponButton& button = Instantiate(*m_SpecialWeaponButtonPrefab);
        button.AssignType(type);
        button.Owner().SetActive(false);
    }
}

void PlayerHUD3D::OnStart() {
    m_DamageOverlay->SetEnabled(false);
    // Must come before the boss meter is placed, since it sets the placeholder bounds that are
    // read below.
    InitButtons();
    Vec3 bossMeter = m_BossHealthMeterParent->Position();
    bossMeter.y = SpecialWeaponButton::mPlaceHolderBounds.Max().y + 0.5f;
    m_BossHealthMeterParent->SetPosition(bossMeter);

    // A boss battle shows the clock, and other missions show the progress meter instead.
    const bool timed = MissionSpawnManager::mCurrentMissionType == MissionSpawnManager::MissionType::BossBattle;
    m_MissionProgressMeterParent->SetActive(!timed);
    m_TimeCaption->Owner().SetActive(timed);
    m_TimeValue->Owner().SetActive(timed);
    m_MissionProgressMeterCaption->SetText(fmt::format("Mission   {:02}", MissionSpawnManager::mCurrentMission));
}

void PlayerHUD3D::InitButtons() {
    Object& placeholder = m_WeaponButtonPlaceholder->Owner();
    // At 0.65 of its size from the corner, a placeholder whose origin is its centre keeps a margin
    // of 0.15 of its size to both edges.
    const Vec3 inset = m_WeaponButtonPlaceholder->WorldBounds().Size() * 0.65f;
    const SharedCode::Rectangle3D& screen = CameraHelper::mScreenBounds3D;
    placeholder.SetPosition({screen.m_Right - inset.x, screen.m_Bottom + inset.y, placeholder.Position().z});
    // Taken after the move, so the bounds describe the final corner position, and before the
    // placeholder is switched off. The buttons are positioned last, once these bounds are known.
    SpecialWeaponButton::mPlaceHolderBounds = m_WeaponButtonPlaceholder->WorldBounds();
    placeholder.SetActive(false);
    SpecialWeaponButton::AssignPositions();
}

void PlayerHUD3D::OnFrame() {
    UpdateMeters();
    SetTimeText();
    // Ends a flash of either kind. It comes before the pause check, so a flash also ends while the
    // game is paused.
    if (Time::Passed(Time::Now(), m_DamageOverlayEnabled + m_DamageOverlayDuration)) m_DamageOverlay->SetEnabled(false);
    if (PauseButton::mGamePaused) return;
    SetScoreText();
    UpdateScoreMultiplierCaption();
}

void PlayerHUD3D::UpdateMeters() {
    const BossManager* bosses = MissionSpawnManager::mSelf ? MissionSpawnManager::mSelf->m_BossManager.Get() : nullptr;
    // Skipped while the meter's parent is inactive, so this branch can react to the bosses' health
    // reaching 0 but cannot bring back a hidden meter.
    if (m_BossHealthMeterParent->IsActive() && bosses) {
        const float health = bosses->TotalCurrentBossHealthPercentage();
        ToggleBossHealthMeter(health > 0.f);
        m_BossHealthMeter->OwnMaterial()->SetFloat("_MeterValue", health);
    }
    if (m_MissionProgressMeterParent->IsActive() && LevelManager::mSelf)
        m_MissionProgressMeter->OwnMaterial()->SetFloat("_MeterValue", LevelManager::mSelf->TotalMissionProgress());
}

void PlayerHUD3D::SetTimeText() {
    if (mSelf && LevelManager::mSceneInfo && mSelf->m_TimeValue->Owner().IsActive())
        mSelf->m_TimeValue->SetText(LevelManager::mSceneInfo->MissionTimeFormatted());
}

void PlayerHUD3D::SetScoreText() {
    if (!mSelf || !LevelManager::mSceneInfo) return;
    const int score = LevelManager::mSceneInfo->m_Score;
    // The exchange stores the new score and hands back the old one, so the text is rebuilt only
    // when the score has changed. The multiplier below works the same way.
    if (std::exchange(mSelf->m_ScoreValueLastUpdate, score) != score)
        mSelf->m_ScoreValue->SetText(NumberCaption(score));
}

void PlayerHUD3D::UpdateScoreMultiplierCaption() {
    if (!mSelf || !LevelManager::mPlayerInfo) return;
    const float multiplier = LevelManager::mPlayerInfo->m_ScoreMultiplier;
    if (std::exchange(mSelf->m_ScoreMultiplierLastUpdate, multiplier) != multiplier)
        mSelf->m_ScoreMultiplierValue->SetText("x " + SharedCode::FormatDecimals(multiplier, 1));
}

// Not part of OnFrame, unlike the score, so the caption changes only when this is called.
void PlayerHUD3D::UpdateShardsCaption() {
    if (mSelf && LevelManager::mPlayerInfo)
        mSelf->m_ShardsValue->SetText(NumberCaption(LevelManager::mPlayerInfo->m_Shards));
}

// The count may be negative to take lives away.
void PlayerHUD3D::IncrementLives(int lives) {
    if (LevelManager::mPlayerInfo) LevelManager::mPlayerInfo->m_Lives += lives;
    SetLivesText();
}

void PlayerHUD3D::SetLivesText() {
    // Shows the lives in reserve, without the one in play: 3 lives read "x 2", and both 1 and 0
    // read "x 0".
    if (mSelf && LevelManager::mPlayerInfo)
        mSelf->m_Lives->SetText(NumberCaption(std::max(LevelManager::mPlayerInfo->m_Lives, 1) - 1));
}

void PlayerHUD3D::ShowDamage() {
    // Repeated hits do not restart a flash. A new one needs the overlay to be off and the minimum
    // gap to have passed, counted from the start of the last flash, a nuke's included.
    if (mSelf && !mSelf->m_DamageOverlay->IsEnabled() &&
        Time::Passed(Time::Now(), mSelf->m_DamageOverlayEnabled + mMinDamageOverlayGap))
        mSelf->Flash(mSelf->m_DamageColor);
}

void PlayerHUD3D::ShowNukeFlash() {
    // Has no such limit, so a nuke takes over a damage flash that is still showing.
    if (mSelf) mSelf->Flash(mSelf->m_NukeColor);
}

void PlayerHUD3D::Flash(Color color) {
    // This is the time the flash began, not a switch; OnFrame adds the duration to it to find the
    // end.
    m_DamageOverlayEnabled = Time::Now();
    m_DamageOverlay->SetEnabled(true);
    m_DamageOverlay->OwnMaterial()->SetColor(color);
}

// Score and gold each keep their own direction switch, so captions of one kind do not disturb the
// sequence of the other.
void PlayerHUD3D::ShowScoreIncrease(int points) {
    if (mSelf)
        DropCaption(fmt::format("+{}", points), *mSelf->m_ScoreValue, mScoreDirectionSwitch,
                    ScrollingText::MaterialColor::White);
}

void PlayerHUD3D::ShowGoldDecrease(int gold) {
    if (mSelf)
        DropCaption(fmt::format("-{}", gold), *mSelf->m_ShardsValue, mGoldDirectionSwitch,
                    ScrollingText::MaterialColor::Yellow);
}

TextMesh* PlayerHUD3D::StatusCaption(Status status) {
    // Indexed by Status, so the captions must stand in the order of that enum. They are member
    // pointers, applied to the live display below.
    constexpr std::array kCaptions{&PlayerHUD3D::m_ArmorCaption, &PlayerHUD3D::m_ShieldCaption,
                                   &PlayerHUD3D::m_GunnerCaption, &PlayerHUD3D::m_SuperChargerCaption};
    return mSelf ? (*mSelf.*kCaptions[Index(status)]).Get() : nullptr;
}

void PlayerHUD3D::ShowStatus(Status status, bool show) {
    if (TextMesh* caption = StatusCaption(status)) caption->SetEnabled(show);
}

// Changes only the text and colour; whether the caption is visible is up to ShowStatus.
void PlayerHUD3D::SetShieldCaption(std::string_view text, Color color) {
    if (!mSelf) return;
    mSelf->m_ShieldCaption->SetText(text);
    mSelf->m_ShieldCaption->SetColor(color);
}
