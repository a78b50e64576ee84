#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}
class ParticleSystemController;
class SpriteSheetPlayer;

/// The mission scene's pools of short-lived effects. Play names an effect by a value of one of the four enumerations;
/// every static call does nothing for None, for a type that nobody queued, and while there is no manager.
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

    static void Describe(engine::Description<ParticleSpawnManager>& type);

    /// Whoever will use an effect asks for it when created; CreateAllInstances makes the copies when play begins.
    /// The queues are never emptied: a type that was asked for once gets a pool in every later mission.
    static void QueueInstanceForEmitters(Emitters type);
    static void QueueInstanceForSpriteSheetEmitters(SpriteSheetEmitters type);
    static void QueueInstanceForPSController(PSController type);
    static void QueueInstanceForAttachablePSController(AttachablePSController type);
    void CreateAllInstances();

    static void SpawnEmitter(Emitters type, int particles, engine::Vec3 position);
    static void SpawnSpriteSheetEmitter(SpriteSheetEmitters type, engine::Vec3 position);
    static void SpawnPSControllerEmitter(PSController type, engine::Vec3 position, float scale);
    /// One copy to a parent and type, so it may be called in every frame.
    static void AttachPSControllerEmitter(AttachablePSController type, engine::Object& parent, float scale = 1.f);
    static void DetachPSControllerEmitter(AttachablePSController type, engine::Object& parent);
    static void TogglePSControllerEmitter(AttachablePSController type, engine::Object& parent, bool show);
    static void ToggleLoopingPSControllerEmitter(AttachablePSController type, engine::Object& parent, bool loop);

private:
    /// The copies of one type.
    template <class T>
    struct Pool {
        std::vector<engine::Handle<T>> copies;
        std::size_t next = 0;
    };

    void OnCreate() override;

    /// Null without a manager, and for a type that has no copies.
    template <class T, class Kind>
    static Pool<T>* FindPool(std::vector<Pool<T>> ParticleSpawnManager::*pools, Kind type);
    /// The type's copies in turn, or null.
    template <class T, class Kind>
    static T* NextCopy(std::vector<Pool<T>> ParticleSpawnManager::*pools, Kind type);
    static ParticleSystemController* FindAttached(AttachablePSController type, const engine::Object& parent);

    // Templates and pools are indexed by the type's value.
    std::vector<engine::Handle<engine::ParticleSystem>> m_ParticleEmitters;
    std::vector<engine::Handle<ParticleSystemController>> m_ParticleSystemControllers;
    std::vector<engine::Handle<ParticleSystemController>> m_AttachablePSControllers;
    std::vector<engine::Handle<SpriteSheetPlayer>> m_SpriteSheetEmitters;
    std::vector<Pool<engine::ParticleSystem>> m_ParticleEmitterInstances;
    std::vector<Pool<ParticleSystemController>> m_ParticleSystemControllerInstances;
    std::vector<Pool<ParticleSystemController>> m_AttachablePSControllerInstances;
    std::vector<Pool<SpriteSheetPlayer>> m_SpriteSheetEmitterInstances;
    int m_CopiesPerType = 5;
    int m_SpriteSheetEmitter_CopiesPerType = 10;
    bool m_BypassEffects = false;  ///< Makes no copies, so that nothing is ever shown.
};
