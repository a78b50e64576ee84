#pragma once

#include "engine/scene/Component.h"

/// Draws the two ends of a bola's bolt apart, along its own y axis, as it flies.
class EnemylightningBola : public engine::Component {
public:
    static void Describe(engine::Description<EnemylightningBola>& type);

private:
    void OnCreate() override;
    void OnEnable() override { Collapse(); }
    void OnDisable() override { Collapse(); }
    void OnFrame() override;
    void Collapse();

    engine::Handle<engine::Object> m_BoltDestination;
    engine::Handle<engine::Object> m_BoltSource;
    float m_ExtendSpeed = 0.1f;  ///< Units a second, for each end.
    float m_ExtendRange = 15.f;
    engine::Vec3 m_InitPosition;
};
