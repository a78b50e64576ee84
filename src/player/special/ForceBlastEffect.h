#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
class Material;
}  // namespace engine

class SpriteBase;

/// The Force Nova: a sphere that grows from where the ship was. It pushes and hurts enemy ships, turns their shots
/// against them and stops their lasers.
class ForceBlastEffect : public engine::Component {
public:
    // Each "max" is what the skill adds at its base maximum.
    static constexpr float mBaseForcePower = 2.f;
    static constexpr float mMaxForcePower = 50.f;
    static constexpr float mBaseForceRange = 4.f;
    static constexpr float mMaxForceRange = 5.f;

    static inline engine::Handle<ForceBlastEffect> mSelf;

    static void Describe(engine::Description<ForceBlastEffect>& type);

    static float TotalRange();
    static float TotalForce();
    static int TotalDamage();
    /// Seconds for which a laser that it stops stays silent.
    static float TotalLaserDisruption();

    /// Pushes a sprite away from `origin`. A ship is hurt and soon flies on; anything else becomes the player's shot.
    /// The proximity is 1 at the centre and 0 at the edge. False when it is too far out to be moved.
    static bool RepelSprite(SpriteBase& spriteBase, engine::Vec3 origin, float repelSpeed, float proximityPercentage,
                            int damage);

    void FireForceBlast(float maxScale, engine::Vec3 position, float forcePower, int damage);
    void Hide() { Owner().SetActive(false); }
    float ScalePercentage() const { return engine::Length(Owner().LocalScale()) / m_MaxScale; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void UpdateMaterial();

    float m_GrowSpeed = 5.f;  ///< A second, relative to its present size.
    float allPowerMax = 10.f;
    engine::Ref<engine::AudioClip> m_AudioClip;
    engine::Ref<engine::AudioClip> m_MeleeCollision;

    engine::Ref<engine::Material> m_Material;
    float m_MaxScale = 10.f;  ///< The length of its scale vector at which it ends.
    float m_ForcePower = 0.f;
    int m_Damage = 0;
};
