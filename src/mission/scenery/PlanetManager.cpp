/*
 * Replaces each planet template in its list by a new instance when it is created.
 */
#include "mission/scenery/PlanetManager.h"

#include "engine/scene/Description.h"
#include "mission/scenery/Planet.h"

using namespace engine;

ENGINE_COMPONENT(PlanetManager);

void PlanetManager::Describe(Description<PlanetManager>& type) {
    type.Field("m_Planets", &PlanetManager::m_Planets);
}

void PlanetManager::OnCreate() {
    // The handle is overwritten in place, so indexes stay the same and empty entries stay empty.
    for (Handle<Planet>& planet : m_Planets)
        if (planet) planet = &Instantiate(*planet);
}
