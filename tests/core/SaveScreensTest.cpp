/*
 * Drives the save slot and profile screens as a player would, by tapping visible texts and typing,
 * then checks what is shown and what the static save state holds. Saves must exist before Open, so
 * that the screen finds them.
 */
#include "core/saves/Profiles.h"
#include "support/CoreTest.h"

using namespace engine;

namespace {

class SaveScreens : public CoreTest {
protected:
    void Open(std::string_view screen) {
        Start();
        Instantiate(*LoadTemplate(screen));
        RunSeconds(1.f);
    }
};

TEST_F(SaveScreens, ASlotShowsItsDetailsAndIsDeletedOnlyAfterTheQuestion) {
    StartNewSave();
    SharedCode::PlayerInfo& record = StartNewSave(Difficulty::Hard);
    record.m_Level = 12;
    record.m_TotalKills = 1250;
    record.m_HighestMissionCompleted = 7;
    // 3659.7 seconds are 1 hour, 0 minutes and 59 whole seconds, shown as 01:00:59.
    record.m_TotalPlaytime = 3659.7f;
    record.Save(false);
    Open("Core/PF_SaveSlots");

    TapText("Save 2");
    EXPECT_TRUE(Shows("3 12 0 $0 1,250 0 0 Mission 7 0 01:00:59"));
    for (const char* answer : {"Cancel", "Yes"}) {
        // In the second round this proves that "Cancel" deleted nothing.
        EXPECT_EQ(SaveSlots::GetAllSaveGameIDsForProfile().size(), 2u);
        TapText("Delete");
        EXPECT_TRUE(Shows("delete \"Save 2\"?"));
        TapText(answer);
    }
    EXPECT_THAT(SaveSlots::GetAllSaveGameIDsForProfile(), testing::ElementsAre("1"));
    // The deleted slot was the selected one, so no button may still offer to load it.
    EXPECT_FALSE(Shows("Load"));

    TapText("Save 1");
    TapText("Load");
    EXPECT_EQ(SaveSlots::mCurrentSaveGameID, "1");
    // The first save was begun on Easy and the second on Hard, so loading must also bring back the
    // difficulty.
    EXPECT_EQ(SaveSlots::mCurrentDifficulty, Difficulty::Easy);
    EXPECT_TRUE(ScreenFade::IsFading());
}

TEST_F(SaveScreens, TheProfileScreenTakesANameWithoutBlanksOrSigns) {
    Open("Core/PF_Profiles");
    EXPECT_TRUE(Shows("Select a Profile"));
    Profiles::mSelf->ShowErrorMessage("That name is taken");
    RunFrames();
    TapText("OK");
    // The blank and the sign are refused, leaving "abc", and the backspace takes the "c".
    Type("a b!c");
    TapKey(Key::Backspace);
    EXPECT_EQ(Profiles::mSelf->GetTypeProfileName(), "ab");
    EXPECT_TRUE(Shows("ab"));
    TapText("Cancel");
    EXPECT_TRUE(Shows("Create New"));
}

}  // namespace
