/*
 * Kills a process in the middle of saving, 200 times over, and checks that the next load finds one
 * whole state. The child counts a number up in the profile and down in the add-ins, and reports
 * over a pipe how far it got. The test then loads the same folder and compares both numbers with
 * the last report. A save torn between the two stores shows up as a sum that no longer matches.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "core/records/PlayerInfo.h"
#include "core/saves/SaveSlots.h"
#include "drive/Processes.h"
#include "drive/Session.h"
#include "drive/pilot/SaveSetup.h"
#include "engine/math/Random.h"
#include "mission/LevelManager.h"
#include "online/addins/AddIns.h"

using namespace drive;
using SharedCode::AddIns;

namespace {

// Each save uses one up, so the stock must outlast the saves of all rounds together.
constexpr int kResetsAtFirst = 1'000'000;
constexpr AddInType kCounted = AddInType::skillreset;

SharedCode::PlayerInfo& LoadTheSave() {
    SaveSlots::SelectSaveGame(SaveSlots::GetSaveGameNodeForID("1"));
    LevelManager::LoadPlayerInfo();
    AddIns::Load(true);
    return *LevelManager::mPlayerInfo;
}

/// Each save counts one up in the profile and one down in the add-ins, which are stored under keys of their own. The
/// count of each finished save goes down the pipe.
[[noreturn]] void SaveForEver(const SessionOptions& options, int pipe) {
    Session game(options);
    SharedCode::PlayerInfo& player = LoadTheSave();
    // The first write reports the count as loaded, before any saving; each later one follows a
    // save and its frames.
    while (write(pipe, &player.m_TotalDeaths, sizeof(int)) > 0) {
        ++player.m_TotalDeaths;
        AddIns::UseAddIn(kCounted, 1);
        player.Save(false);
        game.RunFrames();
    }
    // Skips the exit handlers and static destructors that the fork copied from the test process.
    _exit(EXIT_FAILURE);
}

/// Gives the count of the last save that the game is known to have finished.
int KillWhileSaving(const SessionOptions& options, std::chrono::microseconds delay) {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    if (child == 0) SaveForEver(options, ends[1]);
    // While the parent held this end open, the draining loop below would wait for ever.
    close(ends[1]);
    int count = -1;
    // Blocks until the child has loaded, so that the delay falls into the saving and not into the
    // start.
    EXPECT_GT(read(ends[0], &count, sizeof count), 0);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    // At the end of the pipe, read leaves the count untouched, so the last report remains.
    while (read(ends[0], &count, sizeof count) > 0) {
    }
    close(ends[0]);
    return count;
}

TEST(SlowSaves, AKillAtAnyMomentLeavesTheOldStateOrTheNew) {
    const TemporaryFolder folder;
    // Doubled braces are literal ones for fmt: the text becomes "startingAddIns: {skillreset:
    // 1000000}".
    const std::string settings = fmt::format("startingAddIns: {{skillreset: {}}}", kResetsAtFirst);
    const SessionOptions options{.saveFolder = folder.Path(),
                                 .settings = {engine::DataNode::Parse(settings, "settings")}};
    ASSERT_TRUE(RunInChild([&] {
        const Session game(options);
        CreateSave({});
        return true;
    }));
    engine::RandomStream random(1);
    int finished = 0;
    for (int kill = 0; kill < 200; ++kill) {
        finished = KillWhileSaving(options, std::chrono::microseconds(random.Range(0, 20'000)));
        ASSERT_TRUE(RunInChild([&] {
            const Session game(options);
            const int stored = LoadTheSave().m_TotalDeaths;
            // The kill may fall between a save and its report. After report 41, the profile may
            // hold 41 or 42, and with 42 the add-ins must hold 999,958.
            return (stored == finished || stored == finished + 1) &&
                   AddIns::GetPurchasedAddins(kCounted) == kResetsAtFirst - stored && game.LoggedErrors() == 0;
        })) << "kill "
            << kill << ", after save " << finished;
    }
    // Had no save been finished, the rounds above would have proved little.
    EXPECT_GT(finished, 0);
}

}  // namespace
