/*
 * Turns a leaderboard reply into the ranked text for one mission. CacheMissionTopScores keeps the
 * raw reply in the prefs. The overload that takes only a mission number parses that copy and asks
 * for the summary layout, while the other works on a reply its caller has parsed. Both end in
 * Rank, which filters, merges and cuts the entries.
 */
#include <fmt/core.h>

#include <algorithm>

#include "core/saves/Profiles.h"
#include "core/shared/Formats.h"
#include "core/shared/Prefs.h"
#include "core/shared/XmlHelpers.h"
#include "frontend/map/MissionTreeTileHUD.h"
#include "mission/LevelManager.h"
#include "online/leaderboard/LeaderBoardStats.h"

using namespace engine;
using namespace SharedCode;
using UserScore = MissionTreeTileHUD::UserScore;

namespace {

constexpr std::size_t kRowsShown = 5;

/// Highest first. The member's entries and `runScore` make one row with the best of them.
std::vector<UserScore> Rank(const XmlNode& reply, int missionKey, int runScore) {
    const int member = LeaderBoardStats::UserID();
    std::vector<UserScore> scores, others;
    // This row exists before the reply is read, so the member's own entries can only raise it: a
    // run of 500 and an entry of 800 give one row of 800. Without a member or a score there is no
    // such row.
    if (member > 0 && runScore > 0) scores.push_back({Profiles::GetUserName(), runScore});

    for (const XmlNode& entry : reply.Child("topPlayers").Children("Entry")) {
        if (GetAttributeValue_Int(entry, "MissionNumber") != missionKey) continue;
        UserScore score{GetAttributeValue(entry, "UserName"), GetAttributeValue_Long(entry, "Score")};
        if (GetAttributeValue_Int(entry, "UserAccountID") != member) {
            others.push_back(std::move(score));
        } else if (scores.empty()) {
            scores.push_back(std::move(score));
        } else {
            scores.front().m_Score = std::max(scores.front().m_Score, score.m_Score);
        }
    }
    // The member's row goes in ahead of the others, and the stable sort keeps it there when scores
    // are equal.
    scores.insert(scores.end(), others.begin(), others.end());
    std::ranges::stable_sort(scores, std::greater(), &UserScore::m_Score);
    // The cut comes after the sort, so a member in sixth place is not listed.
    scores.resize(std::min(scores.size(), kRowsShown));
    return scores;
}

}  // namespace

void MissionTreeTileHUD::CacheMissionTopScores(const std::string& response) {
    Prefs_WriteString(mTopScoresKey, response);
}

std::string MissionTreeTileHUD::GetTopScoresForMission(int missionNumber) {
    return GetTopScoresForMission(missionNumber, XmlNode::Parse(Prefs_ReadXml(mTopScoresKey)), true);
}

std::string MissionTreeTileHUD::GetTopScoresForMission(int missionNumber, const XmlNode& doc,
                                                       bool formatForMissionSummary) {
    // A score of 0 tells Rank to leave the current run out.
    const int runScore = formatForMissionSummary && LevelManager::mSceneInfo ? LevelManager::mSceneInfo->m_Score : 0;
    const std::vector<UserScore> scores = Rank(doc, LeaderBoardStats::MissionKey(missionNumber), runScore);

    std::string text = scores.empty() || formatForMissionSummary ? "" : "TOP SCORES:\n";
    int place = 0;
    for (const UserScore& score : scores)
        text += fmt::format("{}:  {}    {}{}", ++place, score.m_UserName, FormatWhole(score.m_Score),
                            formatForMissionSummary ? "\n\n" : "\n");
    return text;
}
