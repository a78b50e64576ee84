/*
 * Carries a mesh that has been unparented from its ship. Detach records the offsets while the
 * parent still holds, TiltWings changes the bank angle, and Follow applies both, so it belongs
 * after the ship's own movement.
 */
#include "mission/enemies/movement/BankedMesh.h"

#include "engine/scene/Time.h"

using namespace engine;

void BankedMesh::Detach(Object& mesh, const Object& ship) {
    m_Mesh = &mesh;
    m_OffsetRotation = mesh.LocalRotation();
    m_OffsetPosition = mesh.Position() - ship.Position();
    mesh.SetParent(nullptr);
}

void BankedMesh::Show(bool shown) {
    if (m_Mesh) m_Mesh->SetActive(shown);
}

void BankedMesh::Follow(const Object& ship) {
    if (!m_Mesh) return;
    m_Mesh->SetRotation(ship.Rotation() * m_OffsetRotation * AngleAxis(m_TiltValue, kForward));
    m_Mesh->SetPosition(ship.Position() + m_OffsetPosition);
}

void BankedMesh::TiltWings(float degreesRemaining, float degreesFullTilt, float maxDegrees, float tiltSpeed) {
    const float step = tiltSpeed * Time::Delta();
    if (degreesRemaining == 0.f) {
        m_TiltValue = MoveTowardsAngle(m_TiltValue, 0.f, 2.f * step);
        return;
    }
    const float share = degreesFullTilt == 0.f ? 1.f : Clamp01(std::abs(degreesRemaining) / degreesFullTilt);
    // With 7.5 degrees left, a full tilt at 15 and a maximum of 55, the share is 0.5 and the angle
    // heads for -27.5.
    m_TiltValue = MoveTowardsAngle(m_TiltValue, -Sign(degreesRemaining) * share * maxDegrees, step);
}
