/*
 * Prepares what the map and its score lists show, without a server. `select` stores the mission to
 * be selected, and `sample-scores` signs a user in, waits until the request queue is empty, then
 * raises the web interface's download events with XML built here. Whatever listens to those events
 * receives the samples as if they had been downloaded.
 */
#include <fmt/core.h>

#include "core/saves/Profiles.h"
#include "drive/script/Command.h"
#include "frontend/map/MissionTreeTileSpawner.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "online/service/HttpQueue.h"
#include "online/service/WebInterface.h"

namespace drive {
namespace {

const Command kSelect("select N", [](Playback& playback, Words& words) {
    // Called for its effect alone, before the selection is written.
    playback.WithoutScene();
    MissionTreeTileSpawner::SaveSelectedMission(words.TakeInt());
});

const Command kSampleScores("sample-scores", [](Playback& playback, Words&) {
    constexpr const char* kNames[] = {"Halcyon", "Wrenfeather", "Oro",  "MarrowgateTheWanderer",
                                      "Tessaly", "Brandt",      "Ione", "Kestrel",
                                      "Nyx",     "Umber"};
    Session& game = playback.Game();
    // The signed-in user has the id and name of the first sample entry, so that entry is the
    // player's own.
    Profiles::SignInUserID(1, kNames[0]);
    // Lets requests already under way finish first; their answers could otherwise arrive after the
    // samples and replace them.
    game.RunUntilAnswered([] { return HttpQueue::JobCount() == 0; });

    std::string players, entries;
    int place = 0;
    for (const char* name : kNames) {
        ++place;
        // Whole-number division makes the scores fall with the place: 12845310, then 6422655, and
        // 3211327 for the fourth.
        players += fmt::format(R"(<Player UserName="{}" score="{}"/>)", name, 12845310 / place);
        // Every player gets an entry for every mission, with the same score in each: 14720 for the
        // first, 7360 for the second.
        for (int mission = 1; mission <= MissionTreeTileSpawner::MaxAccessibleMission; ++mission) {
            entries += fmt::format(R"(<Entry MissionNumber="{}" UserAccountID="{}" UserName="{}" Score="{}"/>)",
                                   SharedCode::LeaderBoardStats::MissionKey(mission), place, name, 14720 / place);
        }
    }
    WebInterface& web = *WebInterface::mSelf;
    web.OnDownloadLeaderBoardTopPlayers.Raise("<Players>" + players + "</Players>");
    web.OnDownloadLeaderBoardPlayerScore.Raise("<Players>" + players + "</Players>");
    web.OnDownloadMissionScores.Raise("<Scores><topPlayers>" + entries + "</topPlayers></Scores>");
});

}  // namespace
}  // namespace drive
