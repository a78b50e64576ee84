/*
 * Turns the counters of a run into percentages, captions and stars, and reads the stored best of
 * earlier runs. A run is judged by deriving three goals from the requirement of a row and counting
 * how many its value meets. Stored rows are not judged again, since their stars are attributes of
 * the mission's element. Some results are taken from the live run in LevelManager::mSceneInfo
 * whenever there is one, so asking a copy can give the live run's answer.
 */
#include <fmt/core.h>

#include "core/records/SceneInfo.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/EnumArray.h"
#include "core/shared/Formats.h"
#include "core/shared/Saturate.h"
#include "core/shared/XmlHelpers.h"
#include "engine/resources/EnumNames.h"
#include "engine/scene/Time.h"
#include "mission/LevelManager.h"
#include "player/hud/PlayerHealthMeter3D.h"

using namespace engine;

namespace SharedCode {
namespace {

// The order must match StarRow, and the Health row is captioned as damage. Covers on this table is
// also the test for a valid row further down.
constexpr EnumArray<StarRow, std::string_view> kRowCaptions{{"Score: ", "Damage: ", "Time: ", "Kills: ", "Shards: "}};

float Ratio(int part, int whole) {
    return whole == 0 ? 0.f : static_cast<float>(part) / static_cast<float>(whole);
}

// 2 of 3 gives 67. A part or whole of 0 or less gives 0, which covers both an empty mission and a
// negative difference.
int Percentage(int part, int whole) {
    return part > 0 && whole > 0 ? RoundToInt(Ratio(part, whole) * 100.f) : 0;
}

std::string PercentageCaption(int percentage) {
    return percentage > 0 ? fmt::format("{}%", percentage) : "-";
}

/// Whole blocks of the health meter.
std::string DamageCaption(int damage) {
    // Rounds down, so 27 damage at 10 a block reads as 2 cells. The check on the block size
    // prevents a division by zero.
    const int perBlock = PlayerHealthMeter3D::HealthPerBlock();
    return FormatWhole(damage > 0 && perBlock > 0 ? damage / perBlock : 0) + " cells";
}

// The attribute is named after the row, as in Kills_Stars, so renaming a StarRow value would hide
// the stars already stored.
int StoredStars(const XmlNode& missionNode, StarRow row) {
    return GetAttributeValue_Int(missionNode, fmt::format("{}_Stars", EnumName(row)));
}

// The attribute names have to match those that PlayerInfo::WriteMissionResults writes. Health is
// kept there as raw damage under TotalDamage and becomes cells only here.
std::string StoredBest(const XmlNode& missionNode, StarRow row) {
    switch (row) {
        case StarRow::Score: return FormatWhole(GetAttributeValue_Long(missionNode, "Score"));
        case StarRow::Health: return DamageCaption(GetAttributeValue_Int(missionNode, "TotalDamage"));
        case StarRow::Time: return SceneInfo::FormatTime(GetAttributeValue_Float(missionNode, "Time"));
        case StarRow::Kills: return FormatFloat(GetAttributeValue_Float(missionNode, "Kills")) + "%";
        case StarRow::Shards: return GetAttributeValue(missionNode, "Shards", "0") + "%";
        default: return {};
    }
}

std::string RunValue(const SceneInfo& run, StarRow row) {
    switch (row) {
        case StarRow::Score: return FormatWhole(run.m_Score);
        case StarRow::Health: return DamageCaption(run.m_MissionTotalDamage);
        case StarRow::Time: return run.MissionTimeFormatted();
        case StarRow::Kills: return fmt::format("{} %", run.KillPercentage());
        case StarRow::Shards: return fmt::format("{} %", run.ShardPercentage());
        default: return {};
    }
}

// A goal of 90 reads as 01:30 for time, 90% for kills or shards, and 90 for the rest.
std::string GoalCaption(float goal, StarRow row) {
    if (row == StarRow::Time) return SceneInfo::FormatTime(goal);
    return FormatWhole(goal) + (row == StarRow::Kills || row == StarRow::Shards ? "%" : "");
}

const SceneInfo& LiveRunOr(const SceneInfo& fallback) {
    return LevelManager::mSceneInfo ? *LevelManager::mSceneInfo : fallback;
}

}  // namespace

// Measured against the enemies already killed or missed, not against all that are to come, so a
// single kill at the start gives 100.
int SceneInfo::KillPercentage() const {
    return Percentage(m_EnemiesKilled, m_EnemiesKilled + m_EnemiesMissed);
}

// Measured against everything spawned, so pickups still in flight lower it until they are
// collected.
int SceneInfo::LootPercentage() const {
    return Percentage(m_PickupsCollected, m_PickupsSpawned);
}

int SceneInfo::ShardPercentage() const {
    return Percentage(m_ShardsCollected, m_ShardsCollected + m_ShardsMissed);
}

// Starts at 100 and falls with each miss: 5 missed of 50 gives 90. The total comes from the live
// run if there is one, the misses from this record.
int SceneInfo::PartialKillPercentageValue() const {
    const int total = LiveRunOr(*this).m_EnemiesToBeSpawned;
    return Percentage(total - m_EnemiesMissed, total);
}

std::string SceneInfo::LongKillPercentage() const {
    if (!LevelManager::IsPlaying()) return "-";
    return fmt::format("{} / {}   {}%", m_EnemiesKilled, m_EnemiesKilled + m_EnemiesMissed, KillPercentage());
}

std::string SceneInfo::PartialKillPercentage() const {
    return PercentageCaption(PartialKillPercentageValue());
}

std::string SceneInfo::ShardPercentageCaption() const {
    return PercentageCaption(ShardPercentage());
}

std::string SceneInfo::MissionTimeFormatted() const {
    return FormatTime(static_cast<float>(m_MissionPlayTime_InSeconds));
}

std::string SceneInfo::FormatTime(float timeInSeconds) {
    // Fractions are dropped, so 65.9 seconds gives 01:05, and a negative time gives 00:00.
    const int seconds = std::max(TruncateToInt(timeInSeconds), 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

SceneInfo::StarGoals SceneInfo::GetStarGoals(StarRow type) const {
    const auto times = [](int requirement, StarGoals factors) {
        for (float& factor : factors) factor *= static_cast<float>(requirement);
        return factors;
    };
    const auto stepped = [](float first, float step) { return StarGoals{first, first + step, first + 2.f * step}; };
    // Goals go from the hardest to the easiest, on which the counting of stars relies. A score
    // requirement of 1000 gives 1000, 900 and 800, a time of 120 gives 120, 180 and 240, and kills
    // of 95 give 95, 85 and 75. For damage the first factor is 0, so three stars always demand
    // none, and a requirement of 2 gives 0, 10 and 20 blocks.
    switch (type) {
        case StarRow::Score: return times(m_MissionScoreRequirement, {1.f, 0.9f, 0.8f});
        case StarRow::Health: return times(m_MissionDamageRequirement_InBlocks, {0.f, 5.f, 10.f});
        case StarRow::Time: return stepped(m_MissionTimeRequirement_Seconds, 60.f);
        case StarRow::Kills: return stepped(static_cast<float>(m_MissionKillRequirement), -10.f);
        case StarRow::Shards: return times(m_MissionShardRequirement, {1.f, 0.9f, 0.8f});
        default: return {};
    }
}

int SceneInfo::GetStarCountForTypeAndValue(StarRow type, const StarGoals& requirements, float starPercentage) {
    if (!kRowCaptions.Covers(type)) return 0;
    const auto met = [&](float goal) {
        // A time is read off the mission's clock, and a goal that falls on its tick is met on it.
        if (type == StarRow::Time) return !Time::Passed(starPercentage, goal);
        // Damage is better when lower; score, kills and shards are better when higher.
        return type == StarRow::Health ? starPercentage <= goal : starPercentage >= goal;
    };
    // Starts from three stars and takes one off for each goal missed before the first that is met.
    // With goals of 95, 85 and 75, a value of 87 earns two stars and 70 earns none.
    int stars = static_cast<int>(requirements.size());
    for (const float goal : requirements) {
        if (met(goal)) break;
        --stars;
    }
    return stars;
}

int SceneInfo::GetStarCountForType(StarRow type) const {
    const auto stars = [&](auto value) {
        return GetStarCountForTypeAndValue(type, GetStarGoals(type), static_cast<float>(value));
    };
    switch (type) {
        case StarRow::Score: return stars(m_Score);
        case StarRow::Health:
            // The goals are in blocks, so the damage is converted first, to the nearest block: 27
            // at 10 a block counts as 3. With a requirement of 1 the goals are 0, 5 and 10, which
            // makes two stars.
            return stars(RoundToInt(Ratio(m_MissionTotalDamage, PlayerHealthMeter3D::HealthPerBlock())));
        case StarRow::Time: return stars(m_MissionPlayTime_InSeconds);
        case StarRow::Kills: return stars(KillPercentage());
        case StarRow::Shards: return stars(ShardPercentage());
        default: return 0;
    }
}

void SceneInfo::GetMissionStatForRowType(int mission, StarRow type, std::string& stats, int& starCount,
                                         const XmlNode& profileNode) {
    // An empty node selects the save game in use, and the shorter overload depends on that.
    const XmlNode saveGame = profileNode ? profileNode : SaveSlots::GetCurrentSaveGameNode();
    const XmlNode missionNode = saveGame.Child("Missions").Child(fmt::format("Mission_{}", mission));
    stats = kRowCaptions.Covers(type) ? kRowCaptions[type] : "";
    // A mission without an element in the save has no best to show, so the caption is followed by
    // N/A.
    stats += missionNode ? StoredBest(missionNode, type) : " N/A";
    starCount = StoredStars(missionNode, type);
}

void SceneInfo::GetMissionStatForRowType(int mission, StarRow type, std::string& stats, int& starCount) {
    GetMissionStatForRowType(mission, type, stats, starCount, XmlNode());
}

int SceneInfo::GetTotalStarCount(std::string_view saveGameID) {
    int total = 0;
    // Goes through the mission elements that exist instead of a range of numbers, so missions
    // without one add nothing. The sum stops at the limit of int.
    for (const XmlNode& missionNode : SaveSlots::GetSaveGameNodeForID(saveGameID).Child("Missions").Children())
        for (const StarRow row : kEnumValues<StarRow>) total = SaturatingAdd(total, StoredStars(missionNode, row));
    return total;
}

void SceneInfo::GetMissionStatValuesForRowType(int /*mission*/, StarRow rowType, std::string& value,
                                               std::array<std::string, 3>& goals, int& starCount, int& starsExisting,
                                               const XmlNode& missionNode) const {
    value = RunValue(*this, rowType);
    const StarGoals numbers = GetStarGoals(rowType);
    // A row outside the table gets empty captions, so no goals are shown for it.
    for (std::size_t i = 0; i < goals.size(); ++i)
        goals[i] = kRowCaptions.Covers(rowType) ? GoalCaption(numbers[i], rowType) : "";
    // Judged on the live run while there is one, whereas the text and goals above come from this
    // record.
    starCount = LiveRunOr(*this).GetStarCountForType(rowType);
    starsExisting = StoredStars(missionNode, rowType);
}

}  // namespace SharedCode
