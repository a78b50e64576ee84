#pragma once

#include <vector>

#include "core/Ranges.h"
#include "engine/scene/Component.h"

class BackgroundSprite;

/// Launches pooled scenery from its own position toward the camera tagged "BackgroundCamera", at random intervals.
class BackgroundSpriteManager : public engine::Component {
public:
    static void Describe(engine::Description<BackgroundSpriteManager>& type);
    /// The scene clock, or engine time in a scene that has no level manager.
    static float Clock();

    void ResetAll();
    /// Does nothing when none is free.
    void SpawnSprite();

private:
    void OnCreate() override;
    void OnFrame() override;

    int m_TotalSprites = 1;
    engine::Handle<BackgroundSprite> m_BackgroundSpritePrefab;
    std::vector<engine::Handle<BackgroundSprite>> m_BackgroundSprites;
    float m_NextSpawn = 0.f;  ///< 0 while no launch is scheduled.
    float m_MinSpawn = 1.f;
    float m_MaxSpawn = 1.f;
    MinMaxVector3 m_SpawnOffset;
    MinMaxVector3 m_VelocitySpeed;
};
