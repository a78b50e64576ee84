/*
 * Commits preferences to a real folder and reopens them under harsh conditions: a process killed
 * while writing, damaged files, missing permissions, a file that may not grow and a second copy.
 * Each store reports its trouble through a callback that fills m_Notices, which shows what the
 * player would be told. A folder admits one open store at a time, so the tests close one, by a
 * block or a temporary, before they open the next.
 */
#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include "drive/TemporaryFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

/// Stops the process from making any file longer than this, as a full disk would.
void LimitFileSize(rlim_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, so it can be raised again later. It may not exceed the hard
    // one, to which RLIM_INFINITY is therefore cut.
    limit.rlim_cur = std::min(bytes, limit.rlim_max);
    setrlimit(RLIMIT_FSIZE, &limit);
}

class PreferencesTest : public testing::Test {
protected:
    Preferences Open() {
        return {m_Folder.Path(), [this](const std::string& notice) { m_Notices.push_back(notice); }};
    }
    // The store closes on return, which leaves the folder free for the next Open.
    void Store(const std::string& save) {
        Preferences store = Open();
        store.SetString("save", save);
        ASSERT_TRUE(store.Commit());
    }

    drive::TemporaryFolder m_Folder;
    fs::path m_File = m_Folder.Path() / Preferences::kFileName;
    std::vector<std::string> m_Notices;
};

/// Permissions do not bind the superuser, so it becomes somebody else for a while.
class Unprivileged {
public:
    // Only the effective user changes. The real one stays root, which is what lets the destructor
    // switch back.
    Unprivileged() { EXPECT_TRUE(!m_WasRoot || seteuid(65534) == 0); }
    ~Unprivileged() { EXPECT_TRUE(!m_WasRoot || seteuid(0) == 0); }

private:
    // Read before the constructor's body changes the user.
    bool m_WasRoot = geteuid() == 0;
};

}  // namespace

TEST_F(PreferencesTest, WhatWasCommittedComesBackWithItsType) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string awkward("1'); DROP TABLE preferences; \0 \xC3\xA9", 33);
    {
        Preferences store = Open();
        store.SetString(awkward, awkward);
        store.SetString("digits", "12");
        store.SetInt("int", -7);
        store.SetFloat("float", 2.f);
        store.SetInt("deleted", 1);
        ASSERT_TRUE(store.Commit());
        store.DeleteKey("deleted");
        ASSERT_TRUE(store.Commit());
    }
    const Preferences store = Open();
    EXPECT_EQ(store.GetString(awkward), awkward);
    EXPECT_EQ(store.GetString("digits"), "12");
    // A string of digits is not converted, so the default comes back.
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("float"), 2.f);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_THAT(m_Notices, IsEmpty());
}

TEST_F(PreferencesTest, AProcessKilledInMidWriteLeavesAllOfACommitOrNone) {
    const std::string before(60000, 'a');
    const std::string after(200000, 'b');
    int kills = 0;
    // The system ends the child at the very write that passes the limit: in the journal at first, later in the file.
    for (rlim_t limit = 1000; limit < 300000; limit += 23000) {
        fs::remove(m_File);
        fs::remove(m_File.native() + "-journal");
        Store(before);
        if (fork() == 0) {
            Preferences store = Open();
            store.SetString("save", after);
            store.SetInt("written", 1);
            // SIGKILL cannot be caught, so the child gets no chance to tidy up after the broken
            // write.
            std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
            LimitFileSize(limit);
            // Leaves without running destructors or the rest of the test program, which belong to
            // the parent.
            _exit(store.Commit() ? 0 : 1);
        }
        int status = 0;
        wait(&status);
        const bool killed = WIFSIGNALED(status);
        kills += killed;

        const Preferences store = Open();
        // Both keys must tell the same story, or half a commit got through. Comparing inside
        // EXPECT_TRUE keeps the huge strings out of a failure message.
        EXPECT_TRUE(store.GetString("save") == (killed ? before : after)) << limit;
        EXPECT_EQ(store.HasKey("written"), !killed) << limit;
    }
    // The nine limits from 1000 to 185000 are smaller than the new save alone. Without this check
    // the test could pass with no child killed.
    EXPECT_GE(kills, 8);
    EXPECT_THAT(m_Notices, IsEmpty());
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndThePlayerIsTold) {
    Store(std::string(20000, 'a'));
    const std::string sound = ReadFile(m_File);
    int number = 0;
    // No database at all, one cut in half, and one whose first 4096 bytes are sound while the rest
    // is overwritten.
    for (const std::string& damaged : {std::string(300, 'x'), sound.substr(0, sound.size() / 2),
                                       sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xFF')}) {
        std::ofstream(m_File, std::ios::binary) << damaged;
        EXPECT_FALSE(Open().HasKey("save"));
        // The number rises with each damaged file, so an earlier one is not replaced.
        const std::string kept = "preferences.db.damaged-" + std::to_string(++number);
        EXPECT_TRUE(ReadFile(m_Folder.Path() / kept) == damaged);
        EXPECT_THAT(std::exchange(m_Notices, {}), ElementsAre(HasSubstr(kept)));
    }
    Store("new");
    EXPECT_EQ(Open().GetString("save"), "new");
}

TEST_F(PreferencesTest, AReadOnlyFolderIsReadAndWrittenOnceItCanBe) {
    Store("old");
    fs::permissions(m_File, fs::perms(0444));
    fs::permissions(m_Folder.Path(), fs::perms(0555));
    {
        // Held in an optional so that the rights can return while the store is still open.
        std::optional<Unprivileged> player(std::in_place);
        Preferences store = Open();
        EXPECT_EQ(store.GetString("save"), "old");
        store.SetString("save", "new");
        EXPECT_FALSE(store.Commit());
        EXPECT_FALSE(store.Commit());
        EXPECT_EQ(store.GetString("save"), "new");
        // Two commits failed, but the player is told once.
        EXPECT_THAT(m_Notices, ElementsAre(HasSubstr("cannot be saved")));

        // Must come first, as the other user may not change these permissions.
        player.reset();
        fs::permissions(m_Folder.Path(), fs::perms(0755));
        fs::permissions(m_File, fs::perms(0644));
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_EQ(Open().GetString("save"), "new");
}

TEST_F(PreferencesTest, ASaveThatCouldNotBeReadIsNeverWrittenOver) {
    Store("precious");
    fs::permissions(m_File, fs::perms::none);
    // Leaves the file's own permissions as the only obstacle.
    fs::permissions(m_Folder.Path(), fs::perms::all);
    {
        std::optional<Unprivileged> player(std::in_place);
        Preferences store = Open();
        EXPECT_THAT(m_Notices, ElementsAre(HasSubstr("cannot be read")));
        player.reset();
        fs::permissions(m_File, fs::perms(0644));
        store.SetString("save", "a fresh game");
        // The file could be written by now, but this store never saw its contents and would
        // replace them.
        EXPECT_FALSE(store.Commit());
    }
    EXPECT_EQ(Open().GetString("save"), "precious");
}

TEST_F(PreferencesTest, AFullDiskIsReportedAndTriedAgain) {
    Store("old");
    const std::string large(100000, 'b');
    {
        Preferences store = Open();
        store.SetString("save", large);
        // With the signal ignored, a write past the limit fails with an error and does not end the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        LimitFileSize(30000);
        const bool committed = store.Commit();
        // Lifted before anything is checked, since the limit would also hold for a file that takes
        // the test's output.
        LimitFileSize(RLIM_INFINITY);
        EXPECT_FALSE(committed);
        EXPECT_TRUE(store.Commit());
        EXPECT_THAT(m_Notices, ElementsAre(HasSubstr("cannot be saved"), HasSubstr("has been saved")));
    }
    EXPECT_TRUE(Open().GetString("save") == large);
}

TEST_F(PreferencesTest, ASecondCopyOnTheSameFolderIsRefused) {
    {
        const Preferences first = Open();
        EXPECT_THROW(Open(), StartError);
    }
    EXPECT_NO_THROW(Open());
}
