/*
 * Flies one pooled body until its time is up. Spawn stores the course and activates the object;
 * OnFrame moves it and deactivates it after m_SpawnTimeout, which frees it for reuse.
 */
#include "minigame/IsoMiniGame_Projectile.h"

#include "core/Sounds.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(IsoMiniGame_Projectile);

void IsoMiniGame_Projectile::Describe(Description<IsoMiniGame_Projectile>& type) {
    type.Field("m_SpawnTimeout", &IsoMiniGame_Projectile::m_SpawnTimeout);
    type.Field("m_SpawnClip", &IsoMiniGame_Projectile::m_SpawnClip);
}

void IsoMiniGame_Projectile::Spawn(Vec3 position, Vec3 direction, float speed, float scale) {
    m_Direction = direction;
    m_Speed = speed;
    Owner().SetPosition(position);
    // Scaling from the size kept at creation stops reuse from compounding: two spawns at 0.5 both
    // give half size.
    Owner().SetLocalScale(m_InitialScale * scale);
    Owner().SetActive(true);
    m_SpawnTime = Time::Now();
    SharedCode::PlayClip(m_SpawnClip);
}

void IsoMiniGame_Projectile::OnFrame() {
    Owner().Translate(m_Direction * m_Speed * Time::Delta());
    if (Time::Passed(Time::Now(), m_SpawnTime + m_SpawnTimeout)) Owner().SetActive(false);
}
