#pragma once

#include "core/Ranges.h"
#include "engine/scene/Component.h"

/// Keeps its object only in a range of missions. A landmark's veil of gas, the first material of its renderer, can be
/// handed to the sky sphere, which draws it in its own pass instead of as one more layer over the whole screen.
class BackgroundObject : public engine::Component {
public:
    static void Describe(engine::Description<BackgroundObject>& type);

private:
    void OnStart() override;

    void HandVeilToSky();

    MinMax m_MissionRange;  ///< Both ends count; empty for every mission.
    bool m_VeilsSky = false;
};
