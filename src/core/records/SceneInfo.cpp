/*
 * Handles the data of one mission run: its requirements, its score, the copy for a checkpoint, and
 * the way to XML and back. One list of fields serves both directions of the XML form, and the type
 * of each field picks the ReadValue or WriteValue overload, so names cannot drift apart. The shard
 * and score requirements are not in that list and have their default of 0 in a run that is read
 * back.
 */
#include "core/records/SceneInfo.h"

#include "core/shared/Saturate.h"
#include "core/shared/XmlHelpers.h"
#include "online/leaderboard/LeaderBoardStats.h"

using namespace engine;

namespace SharedCode {
namespace {

/// Calls `visit(name, field)` for each field of the text form, in its order.
template <class Record, class Visitor>
void ForEachBackupField(Record& run, Visitor visit) {
    // Record is deduced as const for writing and as non-const for reading, which lets one list
    // serve both. A field added here is both written and read.
    visit("m_EnemiesToBeSpawned", run.m_EnemiesToBeSpawned);
    visit("m_EnemiesSpawned", run.m_EnemiesSpawned);
    visit("m_EnemiesKilled", run.m_EnemiesKilled);
    visit("m_EnemiesMissed", run.m_EnemiesMissed);
    visit("m_PickupsSpawned", run.m_PickupsSpawned);
    visit("m_PickupsCollected", run.m_PickupsCollected);
    visit("m_ShardsMissed", run.m_ShardsMissed);
    visit("m_ShardsCollected", run.m_ShardsCollected);
    visit("m_EnemySpawnIndex", run.m_EnemySpawnIndex);
    visit("m_EnemyLastSpawn", run.m_EnemyLastSpawn);
    visit("m_EnemySpawnWait", run.m_EnemySpawnWait);
    visit("m_ShotsFired", run.m_ShotsFired);
    visit("m_Time", run.m_Time);
    visit("m_Score", run.m_Score);
    visit("m_NewAttributePointEarnedThisRound", run.m_NewAttributePointEarnedThisRound);
    visit("m_MissionPlayTime_InSeconds", run.m_MissionPlayTime_InSeconds);
    visit("m_MissionTimeRequirement_Seconds", run.m_MissionTimeRequirement_Seconds);
    visit("m_MissionTotalDamage", run.m_MissionTotalDamage);
    visit("m_MissionDamageRequirement_InBlocks", run.m_MissionDamageRequirement_InBlocks);
    visit("m_MissionKillRequirement", run.m_MissionKillRequirement);
    // The nine times become m_LastSpawnTimes0 to m_LastSpawnTimes8. Each name is a temporary
    // string, so a visitor must not keep the view past its call.
    for (std::size_t i = 0; i < run.m_LastSpawnTimes.size(); ++i)
        visit("m_LastSpawnTimes" + std::to_string(i), run.m_LastSpawnTimes[i]);
}

void ReadValue(const XmlNode& node, int& value) {
    value = GetNodeValue_Int(node);
}
void ReadValue(const XmlNode& node, float& value) {
    value = GetNodeValue_Float(node);
}
void ReadValue(const XmlNode& node, double& value) {
    value = GetNodeValue_Float(node);
}
// Only the number 1 counts as true.
void ReadValue(const XmlNode& node, bool& value) {
    value = GetNodeValue_Int(node) == 1;
}

// A double goes to the overload below instead, because a plain function wins over a template that
// matches equally well.
template <class T>
void WriteValue(const XmlNode& root, std::string_view name, T value) {
    SetNodeValue(root, name, value);
}
/// A time that the record sums in a double is written as a float, as it always was.
void WriteValue(const XmlNode& root, std::string_view name, double value) {
    SetNodeValue(root, name, static_cast<float>(value));
}

}  // namespace

void SceneInfo::CopyTo(SceneInfo& info) const {
    // The copy has to be taken before the assignment, which overwrites the target's own
    // requirements and flag.
    const SceneInfo kept = info;
    info = *this;
    info.m_NewAttributePointEarnedThisRound = kept.m_NewAttributePointEarnedThisRound;
    info.SetRequirements(kept.m_MissionTimeRequirement_Seconds, kept.m_MissionDamageRequirement_InBlocks,
                         kept.m_MissionKillRequirement, kept.m_MissionShardRequirement, kept.m_MissionScoreRequirement);
}

void SceneInfo::SetRequirements(float timeRequirement, int damageRequirement, int killRequirement, int shardRequirement,
                                int scoreRequirement) {
    m_MissionTimeRequirement_Seconds = timeRequirement;
    m_MissionDamageRequirement_InBlocks = damageRequirement;
    m_MissionKillRequirement = killRequirement;
    m_MissionShardRequirement = shardRequirement;
    m_MissionScoreRequirement = scoreRequirement;
}

void SceneInfo::IncrementScore(int pointsToAdd) {
    if (pointsToAdd <= 0) return;
    // The score stops at the limit of its type instead of wrapping round. The leaderboard still
    // receives the full gain.
    m_Score = SaturatingAdd(m_Score, pointsToAdd);
    LeaderBoardStats::IncrementValue(StatType::score, static_cast<float>(pointsToAdd));
}

XmlNode SceneInfo::GetBackupXML() const {
    XmlNode root = XmlNode::NewDocument("SceneInfo");
    ForEachBackupField(*this, [&](std::string_view name, auto value) { WriteValue(root, name, value); });
    return root;
}

SceneInfo SceneInfo::CreateFromBackup(const XmlNode& sceneNode) {
    SceneInfo run;
    // The reference is essential: with a plain `auto` the values would be read into copies and the
    // run would keep its defaults.
    ForEachBackupField(run, [&](std::string_view name, auto& value) { ReadValue(sceneNode.Child(name), value); });
    return run;
}

}  // namespace SharedCode
