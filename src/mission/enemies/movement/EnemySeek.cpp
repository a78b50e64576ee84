/*
 * Supplies the target choice and the steering that EnemySeeker's OnFrame calls: Steer turns the
 * ship, banks the mesh, fires if the aim is close enough, and then flies along the nose.
 */
#include "mission/enemies/movement/EnemySeek.h"

#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "mission/enemies/EnemyShip.h"
#include "mission/enemies/Targeting.h"

using namespace engine;

ENGINE_COMPONENT(EnemySeek);

namespace {

constexpr float kTiltSpeed = 45.f;

}  // namespace

void EnemySeek::Describe(Description<EnemySeek>& type) {
    type.Base<EnemySeeker>();
    type.Field("m_SeekTargetType", &EnemySeek::m_SeekTargetType);
    type.Field("m_TargetLayer", &EnemySeek::m_TargetLayer);
    type.Field("m_TargetProximity", &EnemySeek::m_TargetProximity);
    type.Field("m_DisableFiring", &EnemySeek::m_DisableFiring);
}

SpriteBase* EnemySeek::FindNextTarget() const {
    const Vec3 position = m_SpriteBase->Position();
    if (m_SeekTargetType == SeekTargetType::PlayerShip) return Targeting::FindPlayer(position);
    if (m_SeekTargetType == SeekTargetType::LayerName) return Targeting::FindOnLayer(position, m_TargetLayer);
    return Targeting::FindOnLayer(position, m_TargetLayer, m_TargetProximity);
}

void EnemySeek::Steer() {
    if (m_SeekTargetType == SeekTargetType::Proximity &&
        m_SpriteBase->GetDistanceFromTarget(m_Target->Root()) > m_TargetProximity) {
        // Dropping the target leaves the next OnFrame to look for another; in this frame the ship
        // neither turns nor flies on.
        m_Target = nullptr;
        return;
    }
    const float remaining = TurnToTarget();
    m_BankedMesh.TiltWings(remaining, BankedMesh::m_DegreesFullTilt, m_MaxDegrees, kTiltSpeed);
    // The angle is what remains after this frame's turn. With a radius of 15, a miss of 14.9
    // degrees to either side fires and one of 15 does not.
    if (!m_DisableFiring && std::abs(remaining) < m_FireRadius) m_EnemyShip->FirePrimaryWeapons();
    FlyAlongNose();
}
