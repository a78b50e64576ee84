#pragma once

#include <vector>

#include "effects/ParticleSpawnManager.h"

class MeshLaserBeam;

/// One of a ship's plasma beams.
struct BeamSettings {
    static void Describe(engine::Description<BeamSettings>& type);

    engine::Vec3 m_Direction;
    engine::Vec3 m_SourceOffset;
    ParticleSpawnManager::AttachablePSController m_MuzzleFlashEmitter{};
};

/// A set of wide beams in fixed directions, which all fire when data says "FireLaserBeams".
class EnemyPlasmaBeam : public engine::Component {
public:
    static void Describe(engine::Description<EnemyPlasmaBeam>& type);

    void FireLaserBeams();
    void HideBeams();

private:
    void OnCreate() override;
    void OnStart() override { HideBeams(); }
    void OnDisable() override { HideBeams(); }

    engine::Handle<MeshLaserBeam> m_PlasmaBeamPrefab;
    engine::Handle<engine::Object> m_BeamParent;  ///< What the beams follow.
    std::vector<BeamSettings> m_BeamSettings;
    int m_Damage = 5;
    float m_BeamWidth = 2.f;
    float m_BeamFireDuration = 1.f;
    std::vector<engine::Handle<MeshLaserBeam>> m_PlasmaBeams;
};
