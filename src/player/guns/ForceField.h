#pragma once

#include <array>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "player/ShieldType.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class LaserBeam;
class SpriteBase;

/// The bubble around the player's ship. The invincible kind smashes what it touches, until a boss breaks it; the
/// absorbing kind only shows that hits are lessened. The ship times both.
class ForceField : public engine::Component {
public:
    using ShieldType = ::ShieldType;

    static inline engine::Handle<ForceField> mSelf;

    static void Describe(engine::Description<ForceField>& type);

    void Initialize(ShieldType type);
    /// Throws an enemy's beam back at it for as long as that keeps hitting. Ignored when no reflection is free.
    void QueueReflectedLaserBeam(LaserBeam& enemyTargetBeam, engine::Vec3 hitPoint);
    /// True when the sprite broke the shield.
    bool HandleShieldCollision(SpriteBase* spriteBase);

    ShieldType m_ShieldType = ShieldType::Invincibility;

private:
    struct Reflection {
        engine::Handle<LaserBeam> beam;
        engine::Handle<LaserBeam> source;  ///< Null while the reflection is free.
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    std::array<engine::Ref<engine::Material>, 2> m_Materials;  ///< By ShieldType.
    engine::Handle<LaserBeam> m_EnemyLaserBeamPrefab;
    int m_MaxReflectionBeams = 5;
    engine::LayerMask m_HitLayers;

    std::vector<engine::Handle<engine::Renderer>> m_ChildRenderers;
    std::vector<Reflection> m_ReflectionBeams;
};
