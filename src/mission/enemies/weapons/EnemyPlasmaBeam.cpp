/*
 * One beam is made from the prefab for each entry in the settings when the component is created,
 * and the same beams are used again for every shot. They are hidden at the start and whenever the
 * component is disabled. FireLaserBeams fires them together, with shared width, duration and
 * damage but a direction of their own.
 */
#include "mission/enemies/weapons/EnemyPlasmaBeam.h"

#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "player/special/MeshLaserBeam.h"

using namespace engine;

ENGINE_COMPONENT(EnemyPlasmaBeam);

void BeamSettings::Describe(Description<BeamSettings>& type) {
    type.Required("m_Direction", &BeamSettings::m_Direction);
    type.Field("m_SourceOffset", &BeamSettings::m_SourceOffset);
    type.Field("m_MuzzleFlashEmitter", &BeamSettings::m_MuzzleFlashEmitter);
}

void EnemyPlasmaBeam::Describe(Description<EnemyPlasmaBeam>& type) {
    type.Required("m_PlasmaBeamPrefab", &EnemyPlasmaBeam::m_PlasmaBeamPrefab);
    type.Required("m_BeamParent", &EnemyPlasmaBeam::m_BeamParent);
    type.Required("m_BeamSettings", &EnemyPlasmaBeam::m_BeamSettings);
    type.Field("m_Damage", &EnemyPlasmaBeam::m_Damage);
    type.Field("m_BeamWidth", &EnemyPlasmaBeam::m_BeamWidth);
    type.Field("m_BeamFireDuration", &EnemyPlasmaBeam::m_BeamFireDuration);
    type.Method("FireLaserBeams", &EnemyPlasmaBeam::FireLaserBeams);
}

void EnemyPlasmaBeam::OnCreate() {
    for (const BeamSettings& settings : m_BeamSettings) {
        MeshLaserBeam& beam = Instantiate(*m_PlasmaBeamPrefab);
        beam.m_BeamParent = m_BeamParent;
        beam.m_MuzzleFlashEmitter = settings.m_MuzzleFlashEmitter;
        beam.m_SourceOffset = settings.m_SourceOffset;
        ParticleSpawnManager::QueueInstanceForAttachablePSController(settings.m_MuzzleFlashEmitter);
        // Beams are added in the order of the settings, one for one. FireLaserBeams relies on this
        // when it uses the same index for both lists.
        m_PlasmaBeams.push_back(&beam);
    }
}

void EnemyPlasmaBeam::HideBeams() {
    for (MeshLaserBeam* beam : m_PlasmaBeams)
        if (beam) beam->Hide();
}

void EnemyPlasmaBeam::FireLaserBeams() {
    // A call that comes during a pause or outside play is dropped, not put off.
    if (!LevelManager::IsPlaying() || PauseButton::mGamePaused) return;
    for (std::size_t i = 0; i < m_PlasmaBeams.size(); ++i)
        m_PlasmaBeams[i]->FireBeam(m_BeamSettings[i].m_Direction, m_BeamFireDuration, m_BeamWidth, m_Damage);
}
