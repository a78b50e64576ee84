#pragma once

#include "engine/scene/Object.h"

/// A ship's mesh that is taken off the ship and carried along by hand, so that it can bank into turns. It banks about
/// its own z axis. Until there is a detached mesh, only the angle changes.
class BankedMesh {
public:
    /// The turn, in degrees, at which the bank is steepest.
    static constexpr float m_DegreesFullTilt = 15.f;

    void Detach(engine::Object& mesh, const engine::Object& ship);
    void Show(bool shown);
    void Follow(const engine::Object& ship);

    /// One frame of banking against the turn that is still to make; with none left, it levels twice as fast.
    void TiltWings(float degreesRemaining, float degreesFullTilt, float maxDegrees, float tiltSpeed);
    void Level() { m_TiltValue = 0.f; }
    float Angle() const { return m_TiltValue; }

private:
    engine::Handle<engine::Object> m_Mesh;
    engine::Vec3 m_OffsetPosition;
    engine::Quat m_OffsetRotation;
    float m_TiltValue = 0.f;
};
