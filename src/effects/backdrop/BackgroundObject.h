#pragma once

#include "core/Ranges.h"
#include "engine/scene/Component.h"

/// Shows its object only in a range of missions.
class BackgroundObject : public engine::Component {
public:
    static void Describe(engine::Description<BackgroundObject>& type);

private:
    void OnStart() override;

    MinMax m_MissionRange;  ///< Both ends count; empty for every mission.
};
