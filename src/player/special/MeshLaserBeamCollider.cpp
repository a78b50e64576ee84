/*
 * Reports whatever stays inside the trigger box to the beam found among its parents at creation;
 * HandleCollision there ignores objects without a SpriteBase and limits how often each sprite is
 * hit.
 */
#include "player/special/MeshLaserBeamCollider.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"
#include "mission/SpriteBase.h"
#include "player/special/MeshLaserBeam.h"

using namespace engine;

ENGINE_COMPONENT(MeshLaserBeamCollider);

void MeshLaserBeamCollider::Describe(Description<MeshLaserBeamCollider>& type) {
    type.Needs<BoxCollider>();
}

void MeshLaserBeamCollider::OnCreate() {
    m_MeshLaserBeam = Owner().GetInParents<MeshLaserBeam>();
}

void MeshLaserBeamCollider::OnTriggerStay(Collider& other) {
    if (m_MeshLaserBeam) m_MeshLaserBeam->HandleCollision(other.Owner().Get<SpriteBase>());
}
