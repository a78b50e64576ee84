/*
 * Strews copies of the rock templates at random angles, distances and heights, and makes them
 * children of this object.
 */
#include "effects/backdrop/AsteroidRing.h"

#include "effects/EffectRandom.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AsteroidRing);

void AsteroidRing::Describe(Description<AsteroidRing>& type) {
    type.Required("m_Rocks", &AsteroidRing::m_Rocks);
    type.Field("m_Height", &AsteroidRing::m_Height);
    type.Field("m_Count", &AsteroidRing::m_Count);
    type.Field("m_Radius", &AsteroidRing::m_Radius);
    type.Field("m_Size", &AsteroidRing::m_Size);
}

void AsteroidRing::OnStart() {
    RandomStream& random = EffectRandom();
    for (int i = 0; i < m_Count; ++i) {
        const Quat around = AngleAxis(random.Range(0.f, 360.f), kUp);
        const float radius = random.Range(m_Radius.m_Min, m_Radius.m_Max);
        // The y of a point in the unit sphere lies between -1 and 1, so a rock strays at most half
        // of m_Height up or down.
        const float height = random.InsideUnitSphere().y * m_Height / 2.f;
        Object& rock = Instantiate(*m_Rocks[i % m_Rocks.size()], around * Vec3(0.f, height, radius), random.Rotation());
        // The fourth power favours small rocks: a draw of 0.5 becomes 0.0625, which in a range of
        // 0.1 to 1 is a size of about 0.16.
        rock.SetLocalScale(Vec3(Lerp(m_Size.m_Min, m_Size.m_Max, std::pow(random.Value(), 4.f))));
        rock.SetLayer(Owner().Layer());
        // The pose was worked out round the origin; kept as a local pose, it becomes one round
        // this object.
        rock.SetParentKeepingLocalPose(&Owner());
    }
}
