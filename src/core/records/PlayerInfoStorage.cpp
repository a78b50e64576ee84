/*
 * Moves the player's record between memory and the XML of the save game in use. Loading reads
 * values under the PlayerInfo element and brings counts, mission numbers and upgrades into range.
 * Saving writes them back under the same names, adds the results of a finished mission under
 * Missions, and then stores the document. Writing needs an earlier Load on the same object and
 * stops in a tutorial level. The remaining functions start a save over at another difficulty,
 * clear the profile or replace it whole, and bring the live record and the title screen into line.
 */
#include <algorithm>

#include "core/records/PlayerInfo.h"
#include "core/records/SceneInfo.h"
#include "core/saves/ProfileDocument.h"
#include "core/saves/Profiles.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/Formats.h"
#include "core/shared/Saturate.h"
#include "core/shared/XmlHelpers.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/EnumNames.h"
#include "frontend/skills/SkillTreeRow.h"
#include "frontend/title/SplashGUIMenus.h"
#include "mission/LevelManager.h"
#include "mission/MissionSpawnManager.h"
#include "mission/PauseButton.h"
#include "online/addins/AddIns.h"

using namespace engine;

namespace SharedCode {
namespace {

/// Far beyond what play reaches, and far enough below the largest int that play can go on counting.
constexpr int kLargestCount = 1'000'000'000;

std::string MissionName(int mission) {
    return "Mission_" + std::to_string(mission);
}

/// Existing saves hold the boss flag of mission n under the name of mission n + 1.
std::string BossFlagName(int mission) {
    return MissionName(mission + 1);
}

XmlNode FindMission(const XmlNode& saveGame, int mission) {
    return saveGame.Child("Missions").Child(MissionName(mission));
}

// Never goes below 1: with mission 5 current it gives 4, while missions 2 and 1 both give 1.
int PreviousMission() {
    return std::max(MissionSpawnManager::mCurrentMission - 1, 1);
}

/// The first ship's grids lie in the record's own element, and those of the others in a child of the ship's name.
XmlNode GridsNode(const XmlNode& record, ShipType ship) {
    return ship == kShipTypes.front() ? record : CreateNodeRecursively(record, EnumName(ship));
}

// Entries go by the name of the enum value and not by its number. Values can therefore be
// reordered without harm to saves, but renaming one cuts it off from its stored entry.
template <class E, std::size_t Count>
void WriteGrid(const XmlNode& parent, std::string_view name, const EnumArray<E, int, Count>& grid) {
    const XmlNode node = CreateNodeRecursively(parent, name);
    for (const E key : kEnumValues<E, Count>) SetNodeValue(node, EnumName(key), grid[key]);
}

template <class E>
int ReadGridEntry(const XmlNode& parent, std::string_view name, E key) {
    return GetNodeValue_Int(parent.Child(name).Child(EnumName(key)));
}

/// The stored units cut to the limit. What was cut off is paid back into `points`.
int WithinLimit(int stored, int limit, int cost, int& points) {
    // With 7 stored, a limit of 5 and a cost of 3, `points` grows by 6 and the result is 5. The
    // product is formed in 64 bits, so a huge stored number cannot overflow it. A negative number
    // becomes 0 and changes no points.
    if (stored > limit) points = std::min(SaturatingAdd(points, std::int64_t{stored - limit} * cost), kLargestCount);
    return std::clamp(stored, 0, limit);
}

void RemoveChildren(const XmlNode& node) {
    node.SetText("");
}

}  // namespace

// Returns false if the save holds no record yet. Apart from the lives and the planet offset, the
// members then keep what they had, so a caller that wants defaults must start from a new object.
// m_LoadCalled is set before that check, because a new save must be writable too.
bool PlayerInfo::Load() {
    m_Lives = kStartingLives;
    m_LoadCalled = true;
    const XmlNode saveGame = SaveSlots::GetCurrentSaveGameNode();
    const XmlNode node = saveGame.Child("PlayerInfo");
    if (node.Children().empty()) {
        ApplyDefaultPlanetControllerOffset();
        return false;
    }

    const auto readInt = [&](std::string_view name) { return GetNodeValue_Int(node.Child(name)); };
    const auto readCount = [&](std::string_view name) { return std::clamp(readInt(name), 0, kLargestCount); };
    const auto readFloat = [&](std::string_view name) { return GetNodeValue_Float(node.Child(name)); };
    constexpr int kLastMission = MissionSpawnManager::mMaxExtendedMissionNumber;
    m_TotalPlaytime = readFloat("m_TotalPlaytime");
    m_TotalGamePlaytime = readFloat("m_TotalGamePlaytime");
    m_TotalDeaths = readCount("m_TotalDeaths");
    m_TotalKills = readCount("m_TotalKills");
    m_TotalMissionsCompleted = readCount("m_TotalMissionsCompleted");
    // The lower bound is -1 because that stands for no completed mission, as ResetToNewDifficulty
    // sets it. The last mission played starts at 0.
    m_HighestMissionCompleted = std::clamp(readInt("m_HighestMissionCompleted"), -1, kLastMission);
    m_LastMissionPlayed = std::clamp(readInt("m_LastMissionPlayed"), 0, kLastMission);
    m_Shards = readCount("m_Shards");
    // A stored goal below that of the first level, such as 0, is lifted to it.
    m_ShardsGoal = std::max(readCount("m_ShardsGoal"), m_ShardsToFirstLevel);
    m_TotalShardsCollected = readCount("m_TotalShardsCollected");
    m_Level = readCount("m_Level");
    m_AttributePoints = readCount("m_AttributePoints");
    m_SpawnNextBonusEnemy = readFloat("m_SpawnNextBonusEnemy");
    const auto ship = static_cast<ShipType>(readInt("m_ShipType"));
    // The number is cast before it is checked, so it may name no ship at all. Falling back to
    // Assault keeps m_ShipType usable as an index into the grids.
    m_ShipType = PerShip<int>::Covers(ship) ? ship : ShipType::Assault;
    m_CapacityPoints = readCount("m_CapacityPoints");
    m_ScoreMultiplier = GetNodeValue_Float(node.Child("m_ScoreMultiplier"), 1.f);

    for (int mission = 0; mission < std::ssize(m_MaxCapCollected); ++mission)
        m_MaxCapCollected[mission] = GetNodeValue_Bool(node.Child("m_MaxCapCollected").Child(BossFlagName(mission)));

    // The offset is written with the results of a finished mission, so with mission 5 current it
    // comes from Mission_4. If that element is missing, the member keeps its value for the default
    // step below.
    if (const XmlNode previous = FindMission(saveGame, PreviousMission()))
        m_PlanetControllerOffset = static_cast<float>(GetAttributeValue_Int(previous, "PlanetControllerOffset"));
    ApplyDefaultPlanetControllerOffset();

    // Must follow the reading of m_AttributePoints and m_CapacityPoints. Cut upgrades are paid
    // back into both, and a later read would wipe out the refund.
    for (const ShipType shipType : kShipTypes) LoadWeaponsFromNode(shipType, GridsNode(node, shipType));
    return true;
}

void PlayerInfo::LoadWeaponsFromNode(ShipType shipType, const XmlNode& upgradesNode) {
    for (const SkillType skill : kSkillTypes) {
        // The extension is settled first because it raises the limit of the skill itself. If 4 are
        // stored and 2 allowed, 2 capacity points come back, and a skill with a base limit of 5
        // may then reach 7. Units of the skill beyond that are refunded at its upgrade cost.
        const int extension =
            WithinLimit(ReadGridEntry(upgradesNode, "m_ExtendedUpgradeCap", skill),
                        SkillTreeRow::GetSkillCapacityMaxUpgrade(skill, shipType), 1, m_CapacityPoints);
        m_ExtendedUpgradeCap[shipType][skill] = extension;
        m_WeaponSkills[shipType][skill] =
            WithinLimit(ReadGridEntry(upgradesNode, "m_WeaponSkills", skill),
                        SkillTreeRow::GetSkillMaxUpgradeExtended(skill, shipType) + extension,
                        SkillTreeRow::GetSkillUpgradeCost(skill, shipType), m_AttributePoints);
    }
    for (const SpecialWeaponType weapon : kSpecialWeaponTypes) {
        // Valid places run from 1 to mSpecialWeaponButtonOrdersLength. Any other number, 0
        // included, becomes -1.
        const int order = ReadGridEntry(upgradesNode, "m_SpecialWeaponButtonOrders", weapon);
        m_SpecialWeaponButtonOrders[shipType][weapon] =
            order >= 1 && order <= mSpecialWeaponButtonOrdersLength ? order : -1;
    }
    // Comes after the loops because the refunds may have changed the attribute points.
    PauseButton::UpdateSkillPointsText();
}

// An empty node tells the callers to write nothing. A record that was never loaded would replace
// the stored progress with its defaults, and a tutorial must leave no trace in the save.
XmlNode PlayerInfo::WritableSaveGame() const {
    const bool inTutorial = LevelManager::mSelf && LevelManager::mSelf->m_IsTutorialLevel;
    return m_LoadCalled && !inTutorial ? SaveSlots::GetCurrentSaveGameNode() : XmlNode();
}

void PlayerInfo::Save(bool bMissionComplete) {
    const XmlNode saveGame = WritableSaveGame();
    if (!saveGame) return;
    const XmlNode node = CreateNodeRecursively(saveGame, "PlayerInfo");
    WriteTotals(node);
    SetNodeValue(node, "m_Shards", m_Shards);
    SetNodeValue(node, "m_ShardsGoal", m_ShardsGoal);
    SetNodeValue(node, "m_TotalShardsCollected", m_TotalShardsCollected);
    SetNodeValue(node, "m_Lives", m_Lives);
    SetNodeValue(node, "m_ScoreMultiplier", m_ScoreMultiplier);
    SetNodeValue(node, "m_Level", m_Level);
    SetNodeValue(node, "m_AttributePoints", m_AttributePoints);
    SetNodeValue(node, "m_SpawnNextBonusEnemy", static_cast<float>(m_SpawnNextBonusEnemy));
    SetNodeValue(node, "m_CapacityPoints", m_CapacityPoints);
    // Stored as a number, unlike the grids, so the order of ShipType must not change.
    SetNodeValue(node, "m_ShipType", static_cast<int>(m_ShipType));

    // Only set flags are written. One that is already in the save stays there until
    // ResetToNewDifficulty empties the element.
    const XmlNode bossFlags = CreateNodeRecursively(node, "m_MaxCapCollected");
    for (int mission = 0; mission < std::ssize(m_MaxCapCollected); ++mission)
        if (m_MaxCapCollected[mission]) SetNodeValue(bossFlags, BossFlagName(mission), "True");

    for (const ShipType shipType : kShipTypes) SaveWeaponsToNode(shipType, GridsNode(node, shipType));
    // WriteMissionResults uses the scene record without a check of its own, so this condition has
    // to guard it.
    if (bMissionComplete && MissionSpawnManager::mSelf && LevelManager::mSceneInfo) WriteMissionResults(saveGame);

    ProfileDocument::StoreAndUpload(saveGame);
    AddIns::Save_ProfileUsed();
}

// Leaves shards, level, points and upgrades in the save as they stand, and brings only the running
// totals up to date.
void PlayerInfo::SaveCumulativeStats() {
    const XmlNode saveGame = WritableSaveGame();
    if (!saveGame) return;
    WriteTotals(CreateNodeRecursively(saveGame, "PlayerInfo"));
    ProfileDocument::StoreAndUpload(saveGame);
}

void PlayerInfo::WriteTotals(const XmlNode& node) const {
    SetNodeValue(node, "m_TotalPlaytime", static_cast<float>(m_TotalPlaytime));
    SetNodeValue(node, "m_TotalGamePlaytime", static_cast<float>(m_TotalGamePlaytime));
    SetNodeValue(node, "m_TotalDeaths", m_TotalDeaths);
    SetNodeValue(node, "m_TotalKills", m_TotalKills);
    SetNodeValue(node, "m_TotalMissionsCompleted", m_TotalMissionsCompleted);
    SetNodeValue(node, "m_HighestMissionCompleted", m_HighestMissionCompleted);
    SetNodeValue(node, "m_LastMissionPlayed", m_LastMissionPlayed);
}

void PlayerInfo::SaveWeaponsToNode(ShipType shipType, const XmlNode& upgradesNode) const {
    WriteGrid(upgradesNode, "m_WeaponSkills", m_WeaponSkills[shipType]);
    WriteGrid(upgradesNode, "m_SpecialWeaponButtonOrders", m_SpecialWeaponButtonOrders[shipType]);
    WriteGrid(upgradesNode, "m_ExtendedUpgradeCap", m_ExtendedUpgradeCap[shipType]);
}

// Each value is compared on its own, so the stored best can combine several runs: one with 90
// kills and a slow time improves Kills and leaves Time alone. Kills, loot, shards and score
// improve upwards, time and damage downwards.
void PlayerInfo::WriteMissionResults(const XmlNode& saveGame) const {
    using enum SetAttributeCondition;
    const SceneInfo& run = *LevelManager::mSceneInfo;
    const XmlNode best =
        CreateNodeRecursively(saveGame, "Missions/" + MissionName(MissionSpawnManager::mCurrentMission));
    SetAttributeValue(best, "Kills", std::to_string(run.KillPercentage()), IfNewValueGreater);
    SetAttributeValue(best, "Loot", std::to_string(run.LootPercentage()), IfNewValueGreater);
    SetAttributeValue(best, "Time", FormatFloat(static_cast<float>(run.m_MissionPlayTime_InSeconds)), IfNewValueLesser);
    SetAttributeValue(best, "TotalDamage", std::to_string(run.m_MissionTotalDamage), IfNewValueLesser);
    SetAttributeValue(best, "Shards", std::to_string(run.ShardPercentage()), IfNewValueGreater);
    SetAttributeValue(best, "Score", std::to_string(run.m_Score), IfNewValueGreater);
    // Not a result to be beaten: Load takes it from here once the next mission is the current one.
    SetAttributeValue(best, "PlanetControllerOffset", FormatFloat(m_PlanetControllerOffset), IfNewValue);
}

XmlNode PlayerInfo::GetMissionNode() {
    return FindMission(SaveSlots::GetCurrentSaveGameNode(), MissionSpawnManager::mCurrentMission);
}

XmlNode PlayerInfo::GetPreviousMissionNode() {
    return FindMission(SaveSlots::GetCurrentSaveGameNode(), PreviousMission());
}

void PlayerInfo::SaveTutorialComplete() {
    Profiles::SetProfileAttribute("TutorialIncomplete", "0");
}

// The attribute is stored the other way round, with 0 for a finished tutorial. The default of 1
// makes a profile without it count as unfinished.
bool PlayerInfo::GetTutorialComplete() {
    return Profiles::GetProfileAttribute_Int("TutorialIncomplete", 1) == 0;
}

// Shards, level, points and upgrades survive, while mission progress starts again. The record is
// loaded first because Save refuses one that was not, and because its other values must be written
// back unchanged.
void PlayerInfo::ResetToNewDifficulty(Difficulty newDifficulty) {
    PlayerInfo record;
    record.Load();
    record.m_HighestMissionCompleted = -1;
    record.m_LastMissionPlayed = 0;
    record.Save(false);

    const XmlNode saveGame = SaveSlots::GetCurrentSaveGameNode();
    if (!saveGame) return;
    SetAttributeValue(saveGame, "Difficulty", EnumName(newDifficulty), SetAttributeCondition::None);
    // Has to come after the Save above, which writes the loaded boss flags into the document
    // again.
    RemoveChildren(saveGame.Child("Missions"));
    RemoveChildren(saveGame.Find("PlayerInfo/m_MaxCapCollected"));
    ProfileDocument::Store(saveGame);
    SaveSlots::mCurrentDifficulty = newDifficulty;
}

void PlayerInfo::ClearData() {
    Prefs().DeleteKey(ProfileDocument::kKey);
    AddIns::ResetAllValues();
    if (SplashGUIMenus::mSelf) SplashGUIMenus::mSelf->LoadProfile();
}

// The text is parsed before anything is replaced, so a bad document returns false and leaves the
// stored profile as it was.
bool PlayerInfo::Overwrite(std::string_view xml) {
    if (!ProfileDocument::Parse(xml)) return false;
    ProfileDocument::Replace(xml);
    // Without this the next Save would write the old progress over the new profile. The record is
    // first set to its defaults, since Load leaves most members alone when the new document has no
    // record. Assigning in place keeps pointers to the live object valid.
    if (PlayerInfo* live = LevelManager::mPlayerInfo.get(); live && live->m_LoadCalled) {
        *live = PlayerInfo();
        live->Load();
    }
    if (SplashGUIMenus::mSelf) SplashGUIMenus::mSelf->LoadProfile();
    return true;
}

}  // namespace SharedCode
