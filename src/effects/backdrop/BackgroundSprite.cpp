/*
 * Moves one pooled sprite and switches it between flying and waiting. SetFlying changes this state
 * for the particles, mesh, trail and the component itself together; Launch calls it to start, Kill
 * to end, and OnCreate to begin as waiting. OnFrame carries a flying sprite along and kills it
 * once its z lies far enough behind the stored camera position.
 */
#include "effects/backdrop/BackgroundSprite.h"

#include "effects/backdrop/BackgroundSpriteManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Description.h"
#include "mission/PauseButton.h"

using namespace engine;

ENGINE_COMPONENT(BackgroundSprite);

/// Units a second, before the acceleration.
constexpr float kDriftSpeed = 1.f;
constexpr float kVanishingTrailTime = 0.001f;

void BackgroundSprite::Describe(Description<BackgroundSprite>& type) {
    type.Field("m_KillPaddingZ", &BackgroundSprite::m_KillPaddingZ);
}

void BackgroundSprite::OnCreate() {
    mAcceleration = 0.f;
    if (ParticleSystem* particles = Owner().Get<ParticleSystem>()) {
        particles->SetLoop(true);
        particles->SetPlayOnEnable(false);
    }
    // Read before SetFlying overwrites the trail's duration with 0; Launch puts this value back.
    if (const TrailRenderer* trail = Owner().Get<TrailRenderer>()) m_TrailTime = trail->Duration();
    SetFlying(false, 0.f);
}

void BackgroundSprite::Launch(Vec3 position, Vec3 velocity) {
    Owner().SetPosition(position);
    m_Direction = velocity;
    SetFlying(true, m_TrailTime);
}

void BackgroundSprite::Kill() {
    SetFlying(false, kVanishingTrailTime);
}

void BackgroundSprite::SetFlying(bool flying, float trailTime) {
    if (ParticleSystem* particles = Owner().Get<ParticleSystem>()) flying ? particles->Play() : particles->Stop();
    if (MeshRenderer* mesh = Owner().Get<MeshRenderer>()) mesh->SetEnabled(flying);
    if (TrailRenderer* trail = Owner().Get<TrailRenderer>()) {
        // Drops the points of the last flight, from which the trail would otherwise stretch to the
        // new start.
        trail->Clear();
        trail->SetDuration(trailTime);
    }
    SetEnabled(flying);
    m_Available = !flying;
}

void BackgroundSprite::OnFrame() {
    if (PauseButton::mGamePaused) return;
    Vec3 velocity = m_Direction;
    // With an acceleration of 0.01 and the clock at 50, x is -1 * (1 + 0.5) = -1.5 units a second;
    // y and z stay as launched.
    if (mAcceleration != 0.f) velocity.x = -kDriftSpeed * (1.f + BackgroundSpriteManager::Clock() * mAcceleration);
    Owner().Translate(velocity * Time::Delta());
    if (Owner().Position().z < m_bgCameraPosition.z - m_KillPaddingZ) Kill();
}
