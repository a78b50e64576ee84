#pragma once

#include <vector>

#include "engine/scene/Component.h"

class LightningBolt;

/// Arms and disarms a set of bolts by turns, on the scene clock. With either duration at 0 they stay as they are.
class LightningBoltController : public engine::Component {
public:
    static void Describe(engine::Description<LightningBoltController>& type);

    void Initialize() { ToggleBolts(true); }
    void ToggleBolts(bool enable);

private:
    void OnCreate() override;
    void OnStart() override { Initialize(); }
    void OnFrame() override;

    std::vector<engine::Handle<LightningBolt>> m_LightningBolts;  ///< All those under the object, if none is given.
    float m_DurationOn = 1.f;
    float m_DurationOff = 0.f;
    float m_NextSwitch = 0.f;  ///< 0 for never.
    bool m_On = false;
};
