#include <gmock/gmock.h>

#include "drive/Session.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/gui/GuiStyle.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "mission/MissionSpawnManager.h"
#include "mission/enemies/bosses/BossManager.h"

using namespace engine;

namespace {

/// `inspect` reads what the resource would leave for later.
template <class T>
void LoadEvery(
    std::string_view ending, void (*inspect)(const T&) = [](const T&) {}) {
    for (const std::string& path : Resources::List(ending)) {
        try {
            const Ref<T> resource = Resources::Load<T>(path);
            ASSERT_TRUE(resource) << path;
            inspect(*resource);
        } catch (const DataError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace

TEST(Data, EverySceneAndTemplateLoadsStrictly) {
    drive::Session game;
    for (const std::string& error : game.GetEngine().GetWorld().CheckAllData()) ADD_FAILURE() << error;
    EXPECT_EQ(game.LoggedErrors(), 0);
}

TEST(Data, EveryResourceLoadsStrictly) {
    drive::Session game;
    LoadEvery<Material>(".material.yaml");
    LoadEvery<AnimationClip>(".clip.yaml");
    LoadEvery<GuiStyle>(".style.yaml");
    LoadEvery<Mesh>(".glb");
    for (const char* ending : {".png", ".svg"})
        LoadEvery<Texture>(ending, [](const Texture& picture) { picture.Pixels(); });
    for (const char* ending : {".wav", ".ogg"})
        LoadEvery<AudioClip>(ending, [](const AudioClip& clip) { clip.Length(); });
    EXPECT_EQ(game.LoggedErrors(), 0);
}

// The loader checks what data names; these names are made in code from an enumeration or a mission number.
TEST(Data, EveryTemplateThatTheGameNamesInCodeIsThere) {
    using Spawner = MissionSpawnManager;
    drive::Session game;
    for (const auto& [value, name] : EnumMembers<Spawner::EnemyType>()) {
        if (value == static_cast<int>(Spawner::EnemyType::Length)) continue;
        EXPECT_TRUE(Spawner::LoadEnemyManagerPrefab(static_cast<Spawner::EnemyType>(value))) << name;
    }
    for (const auto& [value, name] : EnumMembers<Spawner::ShipGroupType>()) {
        if (value == static_cast<int>(Spawner::ShipGroupType::Length)) continue;
        EXPECT_TRUE(Spawner::LoadEnemyShipGroupManagerPrefab(static_cast<Spawner::ShipGroupType>(value))) << name;
    }
    for (int mission = 1; mission < Spawner::mMaxExtendedMissionNumber; ++mission) {
        if (Spawner::GetMissionType(mission) != Spawner::MissionType::BossBattle) continue;
        EXPECT_TRUE(BossManager::LoadBossManagerPrefab(mission / 10)) << "mission " << mission;
    }
    EXPECT_EQ(game.LoggedErrors(), 0);
}
