#pragma once

#include <vector>

#include "core/Ranges.h"
#include "engine/scene/Component.h"

class BossManager;

// Components that only mark an object or hold values for whoever builds a scene. Play reads none of them.

class EnemyHealthMeter : public engine::Component {};

class GamePlayEventListener : public engine::Component {};

/// A mine that does no more than drift and collide.
class ConcussionMine : public engine::Component {};

class EnemyList : public engine::Component {
public:
    static inline engine::Handle<EnemyList> mSelf;
    static void Describe(engine::Description<EnemyList>& type);

    std::vector<engine::Handle<BossManager>> m_BossManagers;

private:
    void OnCreate() override { mSelf = this; }
};

class EnemyRotationController : public engine::Component {
public:
    static void Describe(engine::Description<EnemyRotationController>& type);

    MinMaxVector3 m_SpeedRange;
    float m_IncrementSpeed = 0.1f;
};

class SeekTarget : public engine::Component {
public:
    static void Describe(engine::Description<SeekTarget>& type);

    engine::Handle<engine::Object> m_Target;
    float m_SeekSpeed = 0.f;
};
