/*
 * Lets a sprite survive several detonations. Its spawn event draws how many it gets; its
 * detonation event throws fragments and then, while the count is 2 or more, restores health and
 * clears the detonating state on a smaller body. The count is kept in the sprite and is not
 * lowered here.
 */
#include "mission/asteroids/FragmentBurst.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/Description.h"
#include "mission/MissionSpawnManager.h"
#include "mission/SpriteBase.h"
#include "mission/asteroids/AsteroidFragmentManager.h"

using namespace engine;

ENGINE_COMPONENT(FragmentBurst);

namespace {

constexpr int kFewestDetonations = 3;
constexpr float kShrink = 0.95f;

}  // namespace

void FragmentBurst::Describe(Description<FragmentBurst>& type) {
    type.Needs<SpriteBase>();
    type.Field("m_minSpeed", &FragmentBurst::m_minSpeed);
    type.Field("m_maxSpeed", &FragmentBurst::m_maxSpeed);
    type.Field("m_Detonations", &FragmentBurst::m_Detonations);
    type.Method("OnDetonate", &FragmentBurst::SpawnFragments);
}

void FragmentBurst::OnCreate() {
    m_SpriteBase = Owner().Get<SpriteBase>();
    m_SpriteBase->OnSpriteDetonate.Add(this, &FragmentBurst::Crumble);
    m_SpriteBase->OnSpriteSpawn.Add(this, &FragmentBurst::DrawDetonations);
}

void FragmentBurst::DrawDetonations() {
    const int drawn = TruncateToInt(m_Detonations.RandomInt() * MissionSpawnManager::DifficultyPercentage());
    // A draw of 3 at a percentage of 0.5 is cut to 1, which the lower limit raises to 3.
    m_SpriteBase->m_MaxDetonations = std::max(drawn, kFewestDetonations);
}

void FragmentBurst::Crumble() {
    // Comes before the shrinking, so the fragments are sized from the body as it was when hit.
    SpawnFragments();
    if (m_SpriteBase->m_MaxDetonations < 2) return;
    Owner().SetLocalScale(Owner().LocalScale() * kShrink);
    m_SpriteBase->m_DetonationScale *= kShrink;
    m_SpriteBase->m_Health = m_SpriteBase->m_MaxHealth;
    m_SpriteBase->m_Detonating = false;
}

bool FragmentBurst::SpawnFragments() {
    // One share sets both the size and the detonations of the fragments: 0.25 of 6 is 1.5, cut to
    // 1.
    const float share = Random().Range(0.2f, 0.3f);
    return AsteroidFragmentManager::SpawnFragments(Owner().LocalScale() * share, Owner().Position(), m_minSpeed,
                                                   m_maxSpeed, m_SpriteBase->m_Identity, Random().Range(3, 5),
                                                   TruncateToInt(share * m_SpriteBase->m_MaxDetonations));
}
