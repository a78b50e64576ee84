#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "online/leaderboard/StatType.h"

namespace SharedCode {

struct CheckPoint;

/// The signed-in member's statistics that the service has not accepted yet: counters, and the best score of each
/// mission. They are stored for each member apart. While nobody is signed in, nothing is recorded.
class LeaderBoardStats {
public:
    using StatType = ::StatType;

    struct MissionScore {
        int key;
        int score;
    };

    /// One member's statistics at one moment.
    struct Pending {
        int userID = 0;
        StatValues values{};
        std::vector<MissionScore> missionScores;  ///< In the order in which they were first set.
    };

    static constexpr std::string_view lbStatsPrefsKey = "LeaderBoardStats_";

    /// Takes the member from the profile, and the statistics from storage.
    static void Initialize();
    static void ResetArray();
    static void LoadFromDisk();
    static void SaveToDisk();
    /// Forgets the statistics in memory and in storage.
    static void ResetAll();
    /// Takes off what the service has accepted, from the mission's checkpoints too. Whatever was recorded since it was
    /// sent stays.
    static void RemoveUploaded(const Pending& uploaded);
    /// Drops what an abandoned mission added, except for the time played.
    static void ResetMissionAborted();
    static void LoadFromCheckpoint(const CheckPoint& checkPoint);

    static int UserID();
    /// Stores the last member's statistics, and loads those of the new one.
    static void SetUserID(int userID);

    static void IncrementValue(StatType type, float value);
    /// Moves the time played on by a frame's time, in whole ticks.
    static void IncrementTimePlayed(float delta);
    static void SetValue(StatType type, double value);
    /// Files the score under the current difficulty, unless a better one is there.
    static void SetMissionHighScore(int missionNumber, int score);
    /// The key of a mission's scores on the current difficulty.
    static int MissionKey(int missionNumber);

    static const StatValues& Values();
    static const Pending& Current();
    static bool WaitingToUpload();
    /// The two texts of the upload: "1500|12|...|" and "1005=1500|2012=300|".
    static std::string StatData();
    static std::string MissionScoreData();

    /// "1h 2m 5s".
    static std::string FormatTimeInSeconds(int seconds);
    static bool IsPermanentStat(StatType type) { return type == StatType::timePlayedInSeconds; }
};

}  // namespace SharedCode
