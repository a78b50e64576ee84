// The leaderboard, and the best scores of each mission.

#include <algorithm>
#include <iterator>

#include "service/Replies.h"
#include "service/Service.h"

namespace service {
namespace {

/// The places in an upload's list of counters.
enum Counter { kScore = 0, kKills = 1, kSeconds = 5, kShardsCollected = 11, kShardsLost = 12, kCounters = 14 };

/// How far back the board goes for each "range": all time, a month, a week.
constexpr const char* kPeriods[] = {"-1000 years", "-1 month", "-7 days"};

}  // namespace

// Takes entries such as "3=1200|4=900", mission before score, and keeps the higher score: a stored
// 1500 for mission 3 survives the 1200. Empty pieces are left out by Split, so an empty list
// stores nothing, while "3=" yields one piece and is refused. A throw halfway relies on the
// caller's transaction to undo the entries already stored.
void Service::KeepMissionScores(std::int64_t member, const Form& form) {
    for (const std::string_view entry : Split(form.Text("msdata"), '|')) {
        const std::vector<std::string_view> pair = Split(entry, '=');
        if (pair.size() != 2) throw BadRequest("a mission score is malformed");
        m_Database.Run("INSERT INTO bests VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = max(score, ?3)",
                       {member, ParseNumber(pair[0]), ParseNumber(pair[1])});
    }
}

std::string Service::UploadStatistics(const Form& form) {
    const std::int64_t member = Member(form);
    std::vector<std::int64_t> counters;
    std::ranges::transform(Split(form.Text("data"), '|'), std::back_inserter(counters), ParseCounter);
    // Must come before the indexing below, which reaches place 12. An empty counter between two
    // bars is dropped by Split, so it shows up here as a wrong count.
    if (counters.size() != kCounters) throw BadRequest("the number of counters is wrong");
    m_Database.Run(
        "INSERT INTO uploads (member, score, kills, seconds, shardsCollected, shardsLost) VALUES (?, ?, ?, ?, ?, ?)",
        {member, counters[kScore], counters[kKills], counters[kSeconds], counters[kShardsCollected],
         counters[kShardsLost]});
    KeepMissionScores(member, form);
    return "True";
}

std::string Service::UploadMissionScore(const Form& form) {
    KeepMissionScores(Member(form), form);
    return "True";
}

std::string Service::GetLeaderboard(const Form& form) {
    // SQLite takes a negative LIMIT as none, so a request without "Rows" gets the whole board.
    constexpr std::int64_t kNoLimit = -1;
    const std::int64_t range = form.NumberOr("range", 0);
    // The range is used as an index into the periods, so only 0, 1 and 2 may pass.
    if (range < 0 || range >= std::ssize(kPeriods)) throw BadRequest("the range is unknown");
    // Adds up each member's uploads within the period, so a member without any is not listed. A
    // "uid" of 0, or none, matches everyone; another value narrows the board to that member. Equal
    // scores are ordered by the lower member id, which keeps the order stable.
    const auto rows = m_Database.Run(
        "SELECT member AS UserAccountID, name AS UserName, sum(kills) AS kills, sum(score) AS score,"
        " sum(seconds) AS timePlayedInSeconds, sum(shardsCollected) AS shardsCollected, sum(shardsLost) AS shardsLost"
        " FROM uploads JOIN members ON id = member WHERE ?1 IN (0, member) AND time >= datetime('now', ?2)"
        " GROUP BY member ORDER BY sum(score) DESC, member LIMIT ?3",
        {form.NumberOr("uid", 0), std::string(kPeriods[range]), form.NumberOr("Rows", kNoLimit)});
    return RowsAsXml("Leaderboard", "Player", rows);
}

std::string Service::GetMissionScores(const Form& form) {
    // The places are numbered in the inner query because a window function cannot stand in a
    // WHERE. They count within each mission, so an "mn" of 0 gives up to ten entries for every
    // mission, and another value only that mission's.
    const auto rows = m_Database.Run(
        "SELECT mission AS MissionNumber, member AS UserAccountID, name AS UserName, score AS Score"
        " FROM (SELECT *, row_number() OVER (PARTITION BY mission ORDER BY score DESC, member) AS place FROM bests)"
        " JOIN members ON id = member WHERE ? IN (0, mission) AND place <= 10 ORDER BY mission, place",
        {form.Number("mn")});
    return "<Scores>" + RowsAsXml("topPlayers", "Entry", rows) + "</Scores>";
}

}  // namespace service
