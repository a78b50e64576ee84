#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class LaserBeam;
class SpriteBase;

/// Fires a ship's thin laser beams in bursts, all together or in turn. The time warp does not slow it.
class EnemyLaserWeaponController : public engine::Component {
public:
    enum class LaserAction { Auto, Manual, AutoAlternate, ManualAlternate };

    static void Describe(engine::Description<EnemyLaserWeaponController>& type);

    /// Starts a burst, if the ship is on screen, the player is in range and the last burst is long enough ago.
    void FireLasers();
    /// One shot, whatever the range and the wait.
    void FireLasers(float shotDuration);
    void FireOneShot() { FireLasers(m_LaserShotDuration); }
    /// One shot after a fuse. By name, it takes a list of the two numbers.
    void FireInvokedLasers(float laserShotGap, float shotDuration);
    void ResetAll();

    float m_DisableFireUntil = 0.f;  ///< Set by a beam that hits the player's force blast.

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { CancelInvoke(); }

    void FireInvokedLasersByName(const std::vector<std::string>& arguments);
    bool IsDisrupted();
    /// Those that fire in this shot.
    std::span<const engine::Handle<LaserBeam>> TakeBeams();
    void ResetBeams();
    void OnSpriteSpawn();

    std::vector<engine::Handle<LaserBeam>> m_LaserBeams;  ///< If none are listed, all on and under it.
    engine::Handle<SpriteBase> m_SpriteBase;              ///< If unset, the nearest on or above it.
    LaserAction m_LaserAction = LaserAction::Auto;
    float m_TargetRange = 10.f;  ///< 0 is unlimited.
    int m_LaserShotsPerBurst = 1;
    float m_LaserBurstDelay = 3.f;
    float m_LaserShotGap = 0.f;
    float m_LaserShotDuration = 0.1f;
    float m_LaserLastBurst = 0.f;
    std::size_t m_CurrentAlternateIndex = 0;
};
