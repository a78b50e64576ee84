#pragma once

#include "engine/scene/Component.h"

/// The mission scene's pools of short-lived effects. Play names an effect by a value of one of the four enumerations;
/// every static call does nothing for None, and while there is no manager.
class ParticleSpawnManager : public engine::Component {
public:
    enum class Emitters {
        None,
        RedProtonExplosion,
        PurpleProtonBlast,
        LaserHitGreen,
        LaserHitBlue,
        PlasmaMissileExhaust,
        PurpleProtonExplosion
    };
    enum class SpriteSheetEmitters { None, SmallExplosion, MediumExplosion, LargeExplosion };
    enum class PSController {
        None,
        SmallCannonImpact,
        AsteroidImpact,
        MediumShipExplosion,
        HugeExplosion,
        MeshBeamImpact,
        BlueCannonMuzzleFlash,
        RedProtonImpact,
        PurpleProtonImpact,
        GreenProtonImpact,
        BlueProtonImpact,
        PlayerLightningMuzzleFlash,
        PlasmaMissileExplosion,
        SidewinderMissileExplosion,
        ForceMissileExplosion
    };
    enum class AttachablePSController {
        None,
        FlameNovaTrail,
        MinePulseSlow,
        PlasmaBeamMuzzleFlash,
        EnemyLightningMuzzleFlash,
        PlasmaSeekerTrail,
        EnemyPlasmaBeamMuzzleFlash,
        FlareGlow,
        CorkscrewMissileTrail
    };

    static inline engine::Handle<ParticleSpawnManager> mSelf;

    /// Whoever will use an effect asks for it when created; CreateAllInstances makes the copies when play begins.
    static void QueueInstanceForEmitters(Emitters type);
    static void QueueInstanceForSpriteSheetEmitters(SpriteSheetEmitters type);
    static void QueueInstanceForPSController(PSController type);
    static void QueueInstanceForAttachablePSController(AttachablePSController type);
    void CreateAllInstances();

    static void SpawnEmitter(Emitters type, int particles, engine::Vec3 position);
    static void SpawnSpriteSheetEmitter(SpriteSheetEmitters type, engine::Vec3 position);
    static void SpawnPSControllerEmitter(PSController type, engine::Vec3 position, float scale);
    static void AttachPSControllerEmitter(AttachablePSController type, engine::Object& parent, float scale = 1.f);
    static void DetachPSControllerEmitter(AttachablePSController type, engine::Object& parent);
    static void TogglePSControllerEmitter(AttachablePSController type, engine::Object& parent, bool show);
};
