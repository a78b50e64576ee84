/*
 * While the field is on, points each sprite of the target layers at the boss every frame, provided
 * it is in play, has entered the screen and is within range.
 */
#include "mission/enemies/bosses/EnemyBossGravityField.h"

#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"

using namespace engine;

ENGINE_COMPONENT(EnemyBossGravityField);

void EnemyBossGravityField::Describe(Description<EnemyBossGravityField>& type) {
    type.Field("m_TargetLayers", &EnemyBossGravityField::m_TargetLayers);
    type.Field("m_GravityPull", &EnemyBossGravityField::m_GravityPull);
    type.Field("m_GravityRange", &EnemyBossGravityField::m_GravityRange);
    type.Method("EnableGravity", &EnemyBossGravityField::EnableGravity);
    type.Method("DisableGravity", &EnemyBossGravityField::DisableGravity);
}

void EnemyBossGravityField::OnFrame() {
    if (m_GravityEnabled) Pull();
}

void EnemyBossGravityField::Pull() const {
    for (SpriteBase* sprite : SpriteBase::mAllSprites) {
        if (!sprite->m_HasEnteredScreen || sprite->m_Available || !m_TargetLayers.Contains(sprite->m_LayerValue))
            continue;
        const Vec3 toBoss(Vec2(Owner().Position() - sprite->Position()), 0.f);
        // The pull is equally strong at any distance within range and replaces the old direction:
        // a boss 3 right and 4 up, at a pull of 0.1, gives (0.06, 0.08).
        if (Length(toBoss) < m_GravityRange) sprite->SetDirection(Normalized(toBoss) * m_GravityPull);
    }
}
