#pragma once

#include "effects/ParticleSystemController.h"

/// The explosions of the bonus game. The copies of each are used in turn, playing or not.
class IsoMiniGame_ParticleSystemManager : public engine::Component {
public:
    enum class ParticleSystemType { None, BluePlayerWeaponExplosion, PlayerExplosion, AsteroidExplosion };

    static inline engine::Handle<IsoMiniGame_ParticleSystemManager> mSelf;

    static void Describe(engine::Description<IsoMiniGame_ParticleSystemManager>& type);
    static void SpawnEmitter(ParticleSystemType type, engine::Vec3 position, float scale);

private:
    struct Pool {
        std::vector<engine::Handle<ParticleSystemController>> copies;
        std::size_t next = 0;
    };

    void OnCreate() override;

    std::vector<engine::Handle<ParticleSystemController>> m_ParticleSystemControllerPrefabs;  ///< By type, after None.
    int m_CopiesPerType = 20;

    std::vector<Pool> m_ParticleSystemControllerInstances;
};
