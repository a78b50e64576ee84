/*
 * Collects the signed-in member's counters and mission scores in one record in memory, mPending,
 * and keeps a copy for each member as XML in the preferences. The recording methods change only
 * memory, so SaveToDisk, or a change of member through SetUserID, has to carry the figures to
 * storage. Initialize sets the member before it loads, because the storage key is made from the
 * user ID. After an upload, RemoveUploaded takes the sent figures off the stored copy and, if the
 * member is still the same, off memory and the checkpoints.
 */
#include "online/leaderboard/LeaderBoardStats.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "core/records/CheckPoint.h"
#include "core/saves/Profiles.h"
#include "core/saves/SaveSlots.h"
#include "core/shared/Formats.h"
#include "core/shared/Prefs.h"
#include "core/shared/XmlHelpers.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/EnumNames.h"
#include "engine/scene/Time.h"
#include "mission/LevelManager.h"
#include "online/service/WebInterface.h"

using namespace engine;

namespace SharedCode {
namespace {

using Pending = LeaderBoardStats::Pending;
using MissionScore = LeaderBoardStats::MissionScore;

constexpr std::string_view kMissionPrefix = "Mission_";
// Mission numbers have to stay between 0 and 999, or the keys of two difficulties would meet:
// mission 1005 on difficulty 0 and mission 5 on difficulty 1 both give 1005.
constexpr int kKeysPerDifficulty = 1000;

Pending mPending;

bool IsSignedIn() {
    return mPending.userID > 0;
}

std::string PrefsKey(int userID) {
    return fmt::format("{}{}", LeaderBoardStats::lbStatsPrefsKey, userID);
}

bool HoldsAnything(const Pending& stats) {
    return !stats.missionScores.empty() || std::ranges::max(stats.values) > 0.f;
}

MissionScore* FindScore(Pending& stats, int key) {
    const auto found = std::ranges::find(stats.missionScores, key, &MissionScore::key);
    return found == stats.missionScores.end() ? nullptr : &*found;
}

// Replaces the member's whole document. Counters are narrowed to float here, and a score of 1500
// under key 1005 becomes the element Mission_1005.
void Write(const Pending& stats) {
    const XmlNode root = XmlNode::NewDocument("Stats");
    for (const StatType type : kEnumValues<StatType>)
        SetNodeValue(root, EnumName(type), static_cast<float>(stats.values[type]));
    for (const auto [key, score] : stats.missionScores)
        SetNodeValue(root, fmt::format("{}{}", kMissionPrefix, key), score);
    Prefs_WriteString(PrefsKey(stats.userID), root.OuterXml());
}

/// Leaves the statistics as they are when their member has no readable document.
void Read(Pending& stats) {
    const std::string xml = Prefs_ReadXml(PrefsKey(stats.userID));
    if (xml.empty()) return;
    std::string error;
    const XmlNode root = XmlNode::Parse(xml, &error);
    if (!root) return WebInterface::StartUploadError(std::runtime_error(error), "xml: " + xml);

    for (const StatType type : kEnumValues<StatType>)
        stats.values[type] = GetNodeValue_Float(root.Child(EnumName(type)));
    // Scores are appended below, so without this a second load would find its own keys already
    // there and take them for duplicates.
    stats.missionScores.clear();
    for (const XmlNode& child : root.Children()) {
        const std::string name = child.Name();
        if (!name.starts_with(kMissionPrefix)) continue;
        const int key = ParseInt(name.substr(kMissionPrefix.size()));
        // A key may stand only once, since FindScore stops at the first match and would leave a
        // second entry out of reach.
        if (FindScore(stats, key)) {
            WebInterface::StartUploadError(std::runtime_error(name + " is stored twice"), "xml: " + xml);
            return Prefs_WriteString(PrefsKey(stats.userID), "");
        }
        stats.missionScores.push_back({key, GetNodeValue_Int(child)});
    }
}

/// Each holds a copy of the counters, which it brings back when it is loaded.
std::span<CheckPoint> CheckPoints() {
    return LevelManager::mSelf ? LevelManager::mSelf->m_CheckPoints : std::span<CheckPoint>();
}

void Subtract(StatValues& values, const StatValues& uploaded) {
    for (const StatType type : kEnumValues<StatType>) {
        // Storage keeps only seven digits, and what it rounded is no remainder.
        const bool same =
            FormatFloat(static_cast<float>(values[type])) == FormatFloat(static_cast<float>(uploaded[type]));
        // With 1500 now and 1200 sent, 300 remain. The floor of 0 covers a copy that holds less
        // than was sent, such as an older checkpoint.
        values[type] = same ? 0. : std::max(values[type] - uploaded[type], 0.);
    }
}

void Subtract(Pending& stats, const Pending& uploaded) {
    Subtract(stats.values, uploaded.values);
    // A score of 1500 goes once 1500 has been accepted, but 1800 reached in the meantime stays to
    // be sent.
    for (const MissionScore& sent : uploaded.missionScores)
        std::erase_if(stats.missionScores,
                      [&](const MissionScore& own) { return own.key == sent.key && own.score <= sent.score; });
}

}  // namespace

void LeaderBoardStats::Initialize() {
    mPending = {.userID = Profiles::GetUserID()};
    LoadFromDisk();
}

void LeaderBoardStats::ResetArray() {
    mPending = {.userID = mPending.userID};
}

void LeaderBoardStats::LoadFromDisk() {
    if (IsSignedIn()) Read(mPending);
}

void LeaderBoardStats::SaveToDisk() {
    if (IsSignedIn()) Write(mPending);
}

void LeaderBoardStats::ResetAll() {
    ResetArray();
    Prefs().DeleteKey(PrefsKey(mPending.userID));
}

void LeaderBoardStats::RemoveUploaded(const Pending& uploaded) {
    // The member may have changed while the upload was under way; the figures in memory then
    // belong to someone else, and only storage is reduced.
    if (mPending.userID == uploaded.userID) {
        Subtract(mPending, uploaded);
        for (CheckPoint& checkPoint : CheckPoints()) Subtract(checkPoint.m_LeaderBoardStats, uploaded.values);
    }
    // Starts from the stored copy rather than from mPending, so that storage does not take up
    // figures that have not been saved yet.
    Pending stored{.userID = uploaded.userID};
    Read(stored);
    Subtract(stored, uploaded);
    HoldsAnything(stored) ? Write(stored) : Prefs().DeleteKey(PrefsKey(stored.userID));
}

void LeaderBoardStats::ResetMissionAborted() {
    const int member = UserID();
    // Has to be read first, because Initialize replaces the record with the last saved one.
    const double timePlayed = mPending.values[StatType::timePlayedInSeconds];
    Initialize();
    if (UserID() == member) SetValue(StatType::timePlayedInSeconds, timePlayed);
}

void LeaderBoardStats::LoadFromCheckpoint(const CheckPoint& checkPoint) {
    for (const StatType type : kEnumValues<StatType>)
        if (!IsPermanentStat(type)) SetValue(type, checkPoint.m_LeaderBoardStats[type]);
}

int LeaderBoardStats::UserID() {
    return mPending.userID;
}

void LeaderBoardStats::SetUserID(int userID) {
    // Going on with the same member would overwrite the checkpoints with the current counters.
    if (userID == UserID()) return;
    // Must come before mPending is replaced. An empty record is not written, so it cannot blank
    // what storage holds.
    if (WaitingToUpload()) SaveToDisk();
    mPending = {.userID = userID};
    LoadFromDisk();
    // A checkpoint must not hand one member's counters to the next.
    for (CheckPoint& checkPoint : CheckPoints()) checkPoint.m_LeaderBoardStats = mPending.values;
}

void LeaderBoardStats::IncrementValue(StatType type, float value) {
    if (IsSignedIn()) mPending.values[type] += value;
}

void LeaderBoardStats::IncrementTimePlayed(float delta) {
    if (IsSignedIn()) {
        double& played = mPending.values[StatType::timePlayedInSeconds];
        played = Time::Advanced(played, delta);
    }
}

void LeaderBoardStats::SetValue(StatType type, double value) {
    if (IsSignedIn()) mPending.values[type] = value;
}

void LeaderBoardStats::SetMissionHighScore(int missionNumber, int score) {
    if (score <= 0 || !IsSignedIn()) return;
    const int key = MissionKey(missionNumber);
    if (MissionScore* best = FindScore(mPending, key)) {
        best->score = std::max(best->score, score);
    } else {
        mPending.missionScores.push_back({key, score});
    }
}

int LeaderBoardStats::MissionKey(int missionNumber) {
    return missionNumber + kKeysPerDifficulty * static_cast<int>(SaveSlots::mCurrentDifficulty);
}

const StatValues& LeaderBoardStats::Values() {
    return mPending.values;
}

const Pending& LeaderBoardStats::Current() {
    return mPending;
}

bool LeaderBoardStats::WaitingToUpload() {
    return IsSignedIn() && HoldsAnything(mPending);
}

std::string LeaderBoardStats::StatData() {
    std::string text;
    // Only the position tells which counter a value belongs to, so zeros are written too.
    for (const double value : mPending.values) text += FormatFloat(static_cast<float>(value)) + "|";
    return text;
}

std::string LeaderBoardStats::MissionScoreData() {
    std::string text;
    for (const auto [key, score] : mPending.missionScores) text += fmt::format("{}={}|", key, score);
    return text;
}

std::string LeaderBoardStats::FormatTimeInSeconds(int seconds) {
    // Hours are not split into days: 100000 seconds give 27h 46m 40s.
    return fmt::format("{}h {}m {}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace SharedCode
