#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Planet;

/// Makes a planet of each of its templates.
class PlanetManager : public engine::Component {
public:
    static void Describe(engine::Description<PlanetManager>& type);

    std::vector<engine::Handle<Planet>> m_Planets;  ///< The templates, until it is created.

private:
    void OnCreate() override;
};
