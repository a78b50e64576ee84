/*
 * Puts a test straight into the playing state of the mission scene. StartMission sets the static
 * choices, opens the scene and creates the level's objects; StartEmptyMission goes on to remove
 * the waves and waits for the ship. The accessors reach through the scene's singletons, so they
 * may be used only after one of these two.
 */
#pragma once

#include "core/GameOptions.h"
#include "core/saves/SaveSlots.h"
#include "engine/scene/Scene.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PauseButton.h"
#include "mission/SpriteBase.h"
#include "mission/asteroids/AsteroidSpawnManager.h"
#include "player/PlayerShip.h"
#include "support/GameTest.h"

/// The real mission scene, in play, with a ship that nobody steers.
class MissionTest : public GameTest {
protected:
    using Difficulty = SaveSlots::Difficulty;
    using EnemyType = MissionSpawnManager::EnemyType;

    // Mission and difficulty are set before the scene opens, so that its start-up already finds
    // them.
    void StartMission(int mission = 1, Difficulty difficulty = Difficulty::Easy) {
        MissionSpawnManager::mCurrentMission = mission;
        SaveSlots::mCurrentDifficulty = difficulty;
        OpenScene("GlobalMission");
        SharedCode::GameOptions::mTutorialTipsOn = false;
        for (AsteroidSpawnManager* belt : engine::FindAll<AsteroidSpawnManager>()) belt->SetEnabled(false);
        Level().m_GameState = LevelManager::GameState::Playing;
        Level().CreateLevelObjects();
    }

    /// Without waves or asteroids, once the ship has stopped blinking.
    void StartEmptyMission(Difficulty difficulty = Difficulty::Easy) {
        StartMission(1, difficulty);
        Spawner().m_SpawnTriggers.clear();
        // A failed ASSERT leaves only this function, not the test that called it.
        ASSERT_TRUE(RunUntil([] { return Player().m_ColliderEnabled && Player().m_HasEnteredScreen; }));
    }

    static LevelManager& Level() { return *LevelManager::mSelf; }
    static MissionSpawnManager& Spawner() { return *MissionSpawnManager::mSelf; }
    static SharedCode::SceneInfo& Record() { return *LevelManager::mSceneInfo; }
    static SpriteBase& Player() { return *PlayerShip::mSelf->m_SpriteBase; }
    static int InPlay(std::string_view layer) { return SpriteBase::CountUnavailableForLayer(layer); }

    template <class T>
    static T& Make(std::string_view path) {
        // The template must carry a T on its root object, as the result is dereferenced unchecked.
        return *engine::Instantiate(*engine::LoadTemplate(path)).Get<T>();
    }

    /// A spawned ball of radius 0.5 that stands still. `fields` are further ones of its SpriteBase.
    SpriteBase& SpawnSprite(const std::string& layer, engine::Vec2 at, const std::string& fields = {}) {
        engine::Object& ball =
            Build("{layer: " + layer + ", components: {SpriteBase: {" + fields + "}, SphereCollider: {}}}");
        ball.SetPosition({at, 0.f});
        ball.Get<SpriteBase>()->Spawn();
        return *ball.Get<SpriteBase>();
    }

    // Ends unpaused, even if the game was paused before the call.
    void RunPaused(float seconds) {
        PauseButton::mGamePaused = true;
        RunSeconds(seconds);
        PauseButton::mGamePaused = false;
    }
};
