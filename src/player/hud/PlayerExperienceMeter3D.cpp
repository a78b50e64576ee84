/*
 * Turns collected shards into levels on the live records. IncrementShards adds the shards, then
 * calls IncrementLevel for each goal they cover, and celebrates once at the end however many
 * levels were gained. Without both the player and the scene record, nothing is counted.
 */
#include "player/hud/PlayerExperienceMeter3D.h"

#include <fmt/core.h>

#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "frontend/panels/TutorialMessages.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "player/PlayerShip.h"
#include "player/WeaponButton.h"
#include "player/hud/PlayerLevelUpEmitter.h"
#include "ui/text/ScrollingText.h"

using namespace engine;

using SharedCode::PlayerInfo;

namespace {

void Celebrate(int levels, Vec3 position) {
    // When no caption is free, the nuke and the burst still go off.
    if (ScrollingText* caption = ScrollingTextManager::GetAvailableScrollingText()) {
        caption->Owner().SetLocalScale(caption->Owner().LocalScale() * 1.5f);
        caption->ShowScrolling(levels > 1 ? fmt::format("LEVEL UP x {}!", levels) : "LEVEL UP!",
                               {position.x, position.y, -1.f}, {0.f, 0.01f}, 2.f, ScrollingText::MaterialColor::Cyan);
    }
    WeaponButton::DetonateNukeExternal();
    if (PlayerLevelUpEmitter::mSelf) PlayerLevelUpEmitter::mSelf->Show(2, position);
}

}  // namespace

void PlayerExperienceMeter3D::IncrementShards(int shardsToAdd) {
    if (!LevelManager::mPlayerInfo || !LevelManager::mSceneInfo) return;
    PlayerInfo& player = *LevelManager::mPlayerInfo;
    player.m_Shards += shardsToAdd;
    player.m_TotalShardsCollected += shardsToAdd;
    LevelManager::mSceneInfo->m_ShardsCollected += shardsToAdd;

    int levels = 0;
    // The goal is read again on each pass because IncrementLevel pays it and raises it. If the
    // goals were 100 and then 150, 260 shards would give two levels and leave 10. A goal of 0 or
    // less ends the loop, which could otherwise run forever.
    for (; player.ShardGoalWithOffset() > 0 && player.m_Shards >= player.ShardGoalWithOffset(); ++levels)
        IncrementLevel();
    if (levels == 0) return;
    if (PlayerShip::mSelf) Celebrate(levels, PlayerShip::mSelf->Owner().Position());
    TutorialMessages::PlayMessageIfIncomplete(TutorialMessages::MessageType::ShardGoals);
}

void PlayerExperienceMeter3D::IncrementLevel() {
    if (!LevelManager::mPlayerInfo || !LevelManager::mSceneInfo) return;
    PlayerInfo& player = *LevelManager::mPlayerInfo;
    ++player.m_Level;
    // Paid before the goal is raised, so the level costs the goal that was reached. Whether the
    // shards suffice is checked by IncrementShards, not here.
    player.m_Shards -= player.ShardGoalWithOffset();
    player.RaiseShardsGoal();
    ++player.m_AttributePoints;
    PauseButton::UpdateSkillPointsText();
    LevelManager::mSceneInfo->m_NewAttributePointEarnedThisRound = true;
    if (PlayerShip::mSelf) PlayerShip::mSelf->LoadArmorAndHealth();
    SharedCode::LeaderBoardStats::IncrementValue(StatType::levelUps, 1.f);
}
