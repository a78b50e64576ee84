/*
 * Checks how progress and options are stored, from the enciphered text in the preferences up to
 * the records read from it. Tests write a document or play through a save, then read it back
 * through StoredRecord or the save slots. Much of it concerns bad input: odd numbers, damaged
 * documents, stale counters and names with quotes. The main rule is that a document that cannot be
 * read stays untouched until the player begins or restores a game.
 */
#include <cstdlib>
#include <fstream>

#include "core/GameOptions.h"
#include "core/records/SceneInfo.h"
#include "core/saves/ProfileDocument.h"
#include "core/saves/Profiles.h"
#include "core/shared/Encryption.h"
#include "core/shared/Prefs.h"
#include "core/shared/XmlHelpers.h"
#include "engine/math/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "mission/MissionSpawnManager.h"
#include "support/CoreTest.h"

using namespace engine;
using namespace SharedCode;
using enum SkillType;
using enum ShipType;
using testing::ElementsAre;

namespace {

class Saves : public CoreTest {
protected:
    // Wraps the given fields in the smallest document that has a save, and selects that save, so
    // that StoredRecord reads them. Fields left out test the defaults.
    static void StoreRecord(const std::string& content) {
        Prefs_WriteString("Profiles", R"(<Profiles><Profile><SaveGame ID="1"><PlayerInfo>)" + content +
                                          "</PlayerInfo></SaveGame></Profile></Profiles>");
        SaveSlots::mCurrentSaveGameID = "1";
    }
    // Gives the raw preference, still enciphered; Prefs_ReadXml gives the readable document.
    static std::string Stored(std::string_view key = "Profiles") { return Prefs().GetString(key); }
};

TEST_F(Saves, ARecordSurvivesARestart) {
    PlayerInfo& record = StartNewSave();
    record.m_TotalPlaytime = 754.25f;
    record.m_HighestMissionCompleted = 20;
    record.m_Level = 17;
    record.m_Lives = 2;
    record.m_ShipType = Devastator;
    record.m_WeaponSkills[Assault][AbsorbtionShield_Weapon] = 3;
    record.m_WeaponSkills[Devastator][LaserNova_Weapon] = 6;
    record.m_ExtendedUpgradeCap[Devastator][LaserNova_Weapon] = 2;
    // Clears the orders first, so that the one set below is the only button in use.
    for (auto& orders : record.m_SpecialWeaponButtonOrders) orders.fill(-1);
    record.m_SpecialWeaponButtonOrders[Devastator][SpecialWeaponType::LaserNova] = 1;
    record.m_MaxCapCollected[20] = true;
    record.Save(false);
    RunFrames();
    // Without the restart, the values could come from memory instead of from the store.
    RestartEngine();

    const PlayerInfo loaded = StoredRecord();
    EXPECT_EQ(loaded.m_TotalPlaytime, 754.25f);
    EXPECT_EQ(loaded.m_HighestMissionCompleted, 20);
    EXPECT_EQ(loaded.m_Level, 17);
    // Lives are not carried over: the 2 set above comes back as 5.
    EXPECT_EQ(loaded.m_Lives, 5);
    EXPECT_EQ(loaded.m_ShipType, Devastator);
    EXPECT_EQ(loaded.m_WeaponSkills, record.m_WeaponSkills);
    EXPECT_EQ(loaded.m_ExtendedUpgradeCap, record.m_ExtendedUpgradeCap);
    EXPECT_EQ(loaded.m_SpecialWeaponButtonOrders, record.m_SpecialWeaponButtonOrders);
    EXPECT_EQ(loaded.m_MaxCapCollected, record.m_MaxCapCollected);

    const XmlNode node = SaveSlots::GetCurrentSaveGameNode().Child("PlayerInfo");
    // Only collected entries are stored, under a number counted from one: index 20 becomes
    // Mission_21.
    EXPECT_EQ(node.Child("m_MaxCapCollected").InnerXml(), "<Mission_21>True</Mission_21>");
    // Assault's skills lie directly in the record and Devastator's in an element of its own.
    // Existing saves depend on both paths.
    EXPECT_EQ(node.Find("m_WeaponSkills/AbsorbtionShield_Weapon").Text(), "3");
    EXPECT_EQ(node.Find("Devastator/m_WeaponSkills/LaserNova_Weapon").Text(), "6");
}

TEST_F(Saves, TheOpensslToolDeciphersTheStoredProfile) {
    StartNewSave(Difficulty::Hard);
    const auto cipher = Device::SaveFolder() / "cipher", plain = Device::SaveFolder() / "plain";
    std::ofstream(cipher) << Stored();
    // The key is written out, since it must never change.
    const std::string command =
        "openssl enc -d -des-cbc -provider legacy -provider default -a -A -K 7137566e23324b72 -iv 7137566e23324b72 -in "
        "'" +
        cipher.string() + "' -out '" + plain.string() + "'";
    // Needs the openssl program on the path. A wrong key would normally fail here already, at the
    // padding.
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string text;
    std::getline(std::ifstream(plain), text);
    // After one save with ID 1 both counters stand at 2. The match is on the exact text, so the
    // order of the attributes counts as well.
    EXPECT_THAT(text,
                testing::StartsWith(R"(<Profiles NextIdentity="2"><Profile TutorialIncomplete="1" CaptionIdentity="2">)"
                                    R"(<SaveGame ID="1" Difficulty="Hard" CaptionID="1")"));
}

TEST_F(Saves, EncipheredValuesHonourByteOrderMarksAndPlainDocumentsAreDiscarded) {
    using namespace std::string_view_literals;
    // The same text without a mark, then as marked UTF-8, little-endian UTF-16 and big-endian
    // UTF-32; each must come back as plain UTF-8 without the mark. The sv suffix keeps the zero
    // bytes, at which a C string would end. The literals are split because "a" is a hex digit and
    // would be read into the escape before it.
    for (const auto bytes : {"a\U0001F680"sv,
                             "\xEF\xBB\xBF"
                             "a\U0001F680"sv,
                             "\xFF\xFE"
                             "a\0\x3D\xD8\x80\xDE"sv,
                             "\0\0\xFE\xFF\0\0\0a\0\x01\xF6\x80"sv})
        EXPECT_EQ(Encryption::DecryptStringToString(Encryption::EncryptStringToString(bytes)), "a\U0001F680");
    // Written past the cipher on purpose: reading it gives the default and removes the key.
    Prefs().SetString("tutorials", "<tutorials><done/></tutorials>");
    EXPECT_EQ(Prefs_ReadXml("tutorials", "<tutorials/>"), "<tutorials/>");
    EXPECT_FALSE(Prefs().HasKey("tutorials"));
}

TEST(CipherKey, AKeyOfAnotherLengthStopsTheStartAndNamesWhereItWasSet) {
    for (const std::string key : {"short", "nine char", ""}) {
        const Settings settings({DataNode::Parse("# mine\ncipherKey: \"" + key + "\"", "mine.yaml")});
        EXPECT_THAT(Encryption::CheckKey,
                    testing::ThrowsMessage<DataError>("mine.yaml:2: cipherKey: must have 8 characters"))
            << key;
    }
    // The settings of the loop are gone by now; the standard ones must pass.
    const Settings standard;
    EXPECT_NO_THROW(Encryption::CheckKey());
}

TEST_F(Saves, ARecordThatWasNeverLoadedIsNeverWritten) {
    StartNewSave().Save(false);
    const std::string before = Stored();
    // Had either call written, the defaults of the fresh record would have replaced the player's
    // progress.
    PlayerInfo fresh;
    fresh.m_TotalKills = 9;
    fresh.Save(false);
    fresh.SaveCumulativeStats();
    EXPECT_EQ(Stored(), before);
}

TEST_F(Saves, SavingTheTotalsLeavesWhatTheMissionEarnedUnsaved) {
    PlayerInfo& record = StartNewSave();
    record.m_TotalKills = 9;
    record.m_Level = 3;
    record.SaveCumulativeStats();
    EXPECT_EQ(StoredRecord().m_TotalKills, 9);
    // The level counts as earned in the mission and stays at its stored 0, while the kills are
    // kept even if the mission is given up.
    EXPECT_EQ(StoredRecord().m_Level, 0);
}

TEST_F(Saves, StoredNumbersAreBroughtIntoRangeAndTheExcessIsRefunded) {
    StoreRecord(
        R"(<m_ShipType>7</m_ShipType><m_ShardsGoal>3</m_ShardsGoal><m_HighestMissionCompleted>900</m_HighestMissionCompleted>
        <m_ScoreMultiplier>NaN</m_ScoreMultiplier>
        <m_WeaponSkills><PrimaryWeapon_Cannons>7</PrimaryWeapon_Cannons><Perks_Gravity>-4</Perks_Gravity></m_WeaponSkills>
        <m_ExtendedUpgradeCap><PrimaryWeapon_Cannons>3</PrimaryWeapon_Cannons></m_ExtendedUpgradeCap>
        <m_SpecialWeaponButtonOrders><Flares>12</Flares></m_SpecialWeaponButtonOrders>)");
    const PlayerInfo record = StoredRecord();
    EXPECT_EQ(record.m_ShipType, Assault);
    EXPECT_EQ(record.m_ShardsGoal, 5);
    EXPECT_EQ(record.m_HighestMissionCompleted, 81);
    EXPECT_TRUE(std::isfinite(record.m_ScoreMultiplier));
    EXPECT_EQ(record.m_WeaponSkills[Assault][PrimaryWeapon_Cannons], 5);
    EXPECT_EQ(record.m_WeaponSkills[Assault][Perks_Gravity], 0);
    // Level 7 is cut to 5, and the two levels lost are refunded at 3 points each. The skill at -4
    // is raised to 0 without taking anything from the refund.
    EXPECT_EQ(record.m_AttributePoints, 2 * 3);
    EXPECT_EQ(record.m_CapacityPoints, 1);
    EXPECT_THAT(record.m_SpecialWeaponButtonOrders[Assault], testing::Each(-1));

    // Here the refund itself is the danger: the excess of such a level, multiplied by its cost,
    // would overflow an int.
    StoreRecord(R"(<m_WeaponSkills><LaserNova_Weapon>2147483647</LaserNova_Weapon></m_WeaponSkills>
        <m_TotalKills>2147483647</m_TotalKills><m_ShardsGoal>2147483647</m_ShardsGoal><m_Shards>-9</m_Shards>)");
    const PlayerInfo extreme = StoredRecord();
    EXPECT_EQ(extreme.m_Shards, 0);
    for (const int count : {extreme.m_AttributePoints, extreme.m_TotalKills, extreme.m_ShardsGoal}) {
        // Large values must stay large, yet leave room below the int limit of about 2.147 billion
        // for further counting.
        EXPECT_GT(count, 1'000'000);
        EXPECT_LT(count, 2'000'000'000) << "counting on would overflow";
    }
}

TEST_F(Saves, AnUnreadableProfileIsLeftAloneUntilANewSaveSetsItAside) {
    Start();
    StartNewSave().Save(false);
    const std::string good = Stored();
    // Three kinds of damage: a cipher text cut in half, text that is no cipher, and a sound cipher
    // around a document with the wrong root.
    const std::string damaged[] = {good.substr(0, good.size() / 2), "not a cipher",
                                   Encryption::EncryptStringToString("<html/>")};
    const char* keptUnder[] = {"Profiles_Unreadable", "Profiles_Unreadable_2", "Profiles_Unreadable_3"};
    for (int i = 0; i < 3; ++i) {
        // Counted before the damage, so that any upload made by the calls below would show.
        const std::size_t uploads = Sent("SaveGameData").size();
        Prefs().SetString("Profiles", damaged[i]);
        EXPECT_TRUE(SaveSlots::GetAllSaveGameIDsForProfile().empty());
        // From here to the deletion each call is another way to write the document. On an
        // unreadable one all of them must do nothing, or the player's only copy would be lost.
        LevelManager::mPlayerInfo->Save(true);
        PlayerInfo::SaveTutorialComplete();
        Profiles::SignInUserID(42, "Ada");
        Profiles::SetRootAttribute("maxDifficulty", "Hard");
        SaveSlots::DeleteSaveGame("1");
        EXPECT_EQ(Stored(), damaged[i]);
        EXPECT_EQ(Sent("SaveGameData").size(), uploads);
        EXPECT_TRUE(RunUntil([&] { return Shows("saved games could not be read"); }));

        // Restoring a document sets the damaged one aside just as a new save does. The cast to
        // void gives both branches of the conditional the same type.
        i == 0 ? void(PlayerInfo::Overwrite(Encryption::DecryptStringToString(good)))
               : SaveSlots::CreateSaveGame(Difficulty::Easy);
        EXPECT_THAT(SaveSlots::GetAllSaveGameIDsForProfile(), ElementsAre("1"));
        // Copies set aside earlier must survive too, which is why each gets a key with the next
        // number.
        for (int earlier = 0; earlier <= i; ++earlier) EXPECT_EQ(Stored(keptUnder[earlier]), damaged[earlier]);
    }
}

TEST_F(Saves, NoDamageToTheDocumentMakesItsReadersFail) {
    StartNewSave().Save(false);
    const std::string good = Prefs_ReadXml("Profiles");
    const char* insertions[] = {"-", "9999999999", "2147483647", "e38", "<", "\"", "&amp;", "<a/>", "\xFF"};
    // The fixed seed gives the same 300 documents in each run, so a failure can be repeated.
    RandomStream random(7);
    for (int round = 0; round < 300; ++round) {
        std::string xml = good;
        // Makes one to eight edits, depending on the round.
        for (int edit = 0; edit <= round % 8; ++edit) {
            const std::size_t at = random.Range(0, static_cast<int>(xml.size()));
            // Odd rounds put any fragment anywhere, which often breaks the markup. Even rounds put
            // number fragments right behind a ">", so that the document tends to stay readable and
            // its values go bad instead. If no ">" follows, npos + 1 wraps to 0 and the fragment
            // goes to the front.
            xml.insert(round % 2 ? at : xml.find('>', at) + 1, insertions[random.Range(0, round % 2 ? 9 : 4)]);
        }
        Prefs_WriteString("Profiles", xml);
        const std::string stored = Stored();
        PlayerInfo record = StoredRecord();
        record.Save(true);
        EXPECT_GE(record.m_ShardsGoal, 5);
        // A document that parses must still parse after the save; one that does not must be left
        // exactly as stored.
        EXPECT_TRUE(ProfileDocument::Parse(xml) ? ProfileDocument::Parse(Prefs_ReadXml("Profiles")) != XmlNode()
                                                : Stored() == stored)
            << xml;
    }
}

TEST_F(Saves, NewIdsAndCaptionsAreNeverZeroOrTaken) {
    // Each row gives a document, the expected ID and the expected caption. In the third the
    // counters lag behind: ID 2 is taken and 6 is the highest, so 7 follows, and caption 7 leads
    // to 8. In the last the highest ID is the int maximum, so adding one would overflow and the
    // free 2 is taken instead.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"(<Profiles/>)", "1", "Save 1"},
        {R"(<Profiles NextIdentity="9"><Profile CaptionIdentity="4"/></Profiles>)", "9", "Save 4"},
        {R"(<Profiles NextIdentity="2"><Profile CaptionIdentity="5"><SaveGame ID="6" CaptionID="7"/><SaveGame ID="2" CaptionID="3"/></Profile></Profiles>)",
         "7", "Save 8"},
        {R"(<Profiles><Profile><SaveGame ID="1"/><SaveGame ID="2147483647"/></Profile></Profiles>)", "2", "Save 1"}};
    for (const auto& [xml, id, caption] : cases) {
        Prefs_WriteString("Profiles", xml);
        StartNewSave();
        EXPECT_EQ(SaveSlots::mCurrentSaveGameID, id);
        EXPECT_EQ(SaveSlots::GetSaveGameCaption(SaveSlots::GetCurrentSaveGameNode()), caption);
    }
}

TEST_F(Saves, IdsAndNamesAreComparedAsTheyStand) {
    // Pasted into a quoted query, such names would end the string early and match other entries.
    // The second ID would then select save 1 as well, but only the exact match may be deleted.
    Prefs_WriteString(
        "Profiles",
        R"(<Profiles><Profile Name="O'Neil"><SaveGame ID="1"/><SaveGame ID="x' or '1'='1"/></Profile></Profiles>)");
    EXPECT_TRUE(Profiles::ProfileExists("O'Neil"));
    EXPECT_FALSE(Profiles::ProfileExists("' or ''='"));
    SaveSlots::DeleteSaveGame("x' or '1'='1");
    EXPECT_THAT(SaveSlots::GetAllSaveGameIDsForProfile(), ElementsAre("1"));
}

TEST_F(Saves, EachBestOfAMissionIsKeptApartUntilTheDifficultyChanges) {
    PlayerInfo& record = StartNewSave();
    Object& spawner = CreateObject("Spawner");
    // Switched off so that the spawner only supplies the mission number and does not run.
    spawner.SetActive(false);
    MissionSpawnManager::mSelf = &spawner.Add<MissionSpawnManager>();
    MissionSpawnManager::mCurrentMission = 7;
    record.m_HighestMissionCompleted = 7;
    record.m_Level = 4;
    record.m_MaxCapCollected[10] = true;
    // The first run has the better score and the second the better time, so each best must come
    // from a different run: 1,900 points and 250 seconds, shown as 04:10.
    for (const auto& [score, seconds] : {std::pair{1900, 300.f}, {800, 250.f}}) {
        LevelManager::mSceneInfo =
            std::make_unique<SceneInfo>(SceneInfo{.m_Score = score, .m_MissionPlayTime_InSeconds = seconds});
        record.Save(true);
    }
    const auto row = [](StarRow type) {
        std::string text;
        int stars = 0;
        SceneInfo::GetMissionStatForRowType(7, type, text, stars);
        return text;
    };
    EXPECT_EQ(row(StarRow::Score), "Score: 1,900");
    EXPECT_EQ(row(StarRow::Time), "Time: 04:10");

    // A new difficulty clears the bests, the missions completed and the collected capacity, but
    // the level stays.
    PlayerInfo::ResetToNewDifficulty(Difficulty::Insane);
    EXPECT_EQ(row(StarRow::Score), "Score:  N/A");
    EXPECT_EQ(SaveSlots::GetCurrentSaveGameNode().Attribute("Difficulty"), "Insane");
    const PlayerInfo reset = StoredRecord();
    EXPECT_EQ(reset.m_Level, 4);
    // -1 means that no mission is completed.
    EXPECT_EQ(reset.m_HighestMissionCompleted, -1);
    EXPECT_FALSE(reset.m_MaxCapCollected[10]);
    EXPECT_EQ(reset.m_PlanetControllerOffset, 6 * 480.f);
}

TEST_F(Saves, OptionsHaveTheirDefaultsAndSurviveARestart) {
    // The three stored values are out of range. The volume of 400 falls back to its default of
    // 0.75 instead of being clamped to the maximum.
    Prefs().SetInt("mControlType", 9);
    Prefs().SetFloat("mMusicVolume", 400.f);
    Prefs().SetFloat("mSwipeSensitivity", -1.f);
    GameOptions::Load();
    EXPECT_EQ(GameOptions::MusicVolume(), 0.75f);
    EXPECT_EQ(GameOptions::SwipeSensitivity(), 1.f);
    EXPECT_EQ(GameOptions::SoundVolume(), 0.75f);
    EXPECT_EQ(GameOptions::mTiltAngle, 90.f);
    EXPECT_EQ(GameOptions::ControlTypeValue(), GameOptions::ControlType::DynamicOffset);

    GameOptions::SetControlTypeValue(GameOptions::ControlType::Swipe);
    // Resets the sound to 0.65, not to the 0.75 of a first start, and leaves the control type
    // alone.
    GameOptions::ResetOptions();
    GameOptions::Save();
    // Comes after Save, so it changes only the values in memory; Swipe must return after the
    // restart.
    GameOptions::ResetControls();
    RestartEngine();
    GameOptions::Load();
    EXPECT_EQ(GameOptions::SoundVolume(), 0.65f);
    EXPECT_EQ(GameOptions::ControlTypeValue(), GameOptions::ControlType::Swipe);
}

}  // namespace
