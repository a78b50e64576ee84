#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class TextMesh;
}  // namespace engine

class SpecialWeaponButton;

/// The mission's heads-up display: score, shards, lives, time or progress, the boss's health, the flash of a hit, and
/// the buttons of the special weapons. The static calls show nothing while there is no display.
class PlayerHUD3D : public engine::Component {
public:
    /// The captions beside the rows under the health row.
    enum class Status { Armor, Shield, Gunner, SuperCharger };

    static constexpr float mMinDamageOverlayGap = 0.1f;
    static inline engine::Handle<PlayerHUD3D> mSelf;

    static void Describe(engine::Description<PlayerHUD3D>& type);

    static void SetTimeText();
    static void SetScoreText();
    static void UpdateScoreMultiplierCaption();
    static void UpdateShardsCaption();
    /// Changes the player record, with or without a display.
    static void IncrementLives(int lives);
    static void SetLivesText();
    /// Kills and the share of shards are not shown.
    static void SetKillsText() {}
    static void SetShardsPercentageText() {}

    static void ShowDamage();
    static void ShowNukeFlash();
    static void ShowScoreIncrease(int points);
    static void ShowGoldDecrease(int gold);

    static engine::TextMesh* StatusCaption(Status status);
    static void ShowStatus(Status status, bool show);
    static void SetShieldCaption(std::string_view text, engine::Color color);

    void ToggleBossHealthMeter(bool show) { m_BossHealthMeterParent->SetActive(show); }
    /// Anchors the buttons in the bottom right corner and lays them out.
    void InitButtons();

private:
    using Text = engine::Handle<engine::TextMesh>;
    using Mesh = engine::Handle<engine::MeshRenderer>;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void UpdateMeters();
    void Flash(engine::Color color);

    static inline int mScoreDirectionSwitch = 0;
    static inline int mGoldDirectionSwitch = 0;

    Text m_ShardsValue, m_Lives, m_TimeCaption, m_TimeValue, m_ScoreValue, m_ScoreMultiplierValue;
    Text m_ArmorCaption, m_ShieldCaption, m_GunnerCaption, m_SuperChargerCaption;
    Mesh m_WeaponButtonPlaceholder;
    engine::Handle<SpecialWeaponButton> m_SpecialWeaponButtonPrefab;
    engine::Handle<engine::Object> m_BossHealthMeterParent;
    Mesh m_BossHealthMeter;
    engine::Handle<engine::Object> m_MissionProgressMeterParent;
    Mesh m_MissionProgressMeter;
    Text m_MissionProgressMeterCaption;
    Mesh m_DamageOverlay;
    // From 0 to 255: the overlay's shader divides.
    engine::Color m_DamageColor{255.f, 0.f, 0.f, 149.f};
    engine::Color m_NukeColor{255.f, 255.f, 255.f, 149.f};
    float m_DamageOverlayDuration = 0.05f;

    int m_ScoreValueLastUpdate = 0;
    float m_ScoreMultiplierLastUpdate = 0.f;
    float m_DamageOverlayEnabled = 0.f;  ///< Engine time.
};
