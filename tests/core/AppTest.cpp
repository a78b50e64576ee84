#include "core/AppGlobal.h"
#include "core/GameOptions.h"
#include "core/MusicController.h"
#include "core/ResourcePathList.h"
#include "core/SavingMessage.h"
#include "core/camera/CameraHelper.h"
#include "core/records/SceneInfo.h"
#include "core/saves/Profiles.h"
#include "engine/audio/MusicSource.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "mission/MissionSpawnManager.h"
#include "online/addins/AddIns.h"
#include "online/leaderboard/LeaderBoardStats.h"
#include "support/CoreTest.h"

using namespace engine;
using namespace SharedCode;
using testing::ElementsAre;
using Fade = ScreenFade::FadeState;

namespace {

class App : public CoreTest {
protected:
    App() { Start(); }

    static MusicSource& Music() { return *MusicController::mSelf->Owner().Get<MusicSource>(); }
    static bool SavingShows() { return SavingMessage::mSelf->Owner().IsActive(); }
};

TEST_F(App, AFadeOutShowsItsTipLateThenLoadsTheSceneWhichUncoversItself) {
    std::vector<std::string> order;
    const Handle<ScreenFade> fader = ScreenFade::mSelf;
    const Handle<MusicController> music = MusicController::mSelf;
    fader->OnFadeComplete.Add(fader.Get(), [&](Fade state) { order.emplace_back(EnumName(state)); });
    fader->StartFadeOut("Anchor", 1.f, 0.f, "Mind the gap", [&] { order.emplace_back("callback"); });
    fader->StartFadeOut("Nowhere", 0.1f, 0.f, "Too late", [&] { order.emplace_back("second callback"); });
    RunSeconds(0.7f);
    EXPECT_FALSE(Shows("Loading..."));
    RunSeconds(0.1f);
    EXPECT_TRUE(Shows("Loading..."));

    ASSERT_TRUE(RunUntil([&] { return !fader; }, 0.3f));
    EXPECT_THAT(order, ElementsAre("FadeOut", "callback"));
    RunSeconds(0.2f);
    EXPECT_TRUE(Shows("Mind the gap"));
    RunSeconds(0.1f);
    EXPECT_FALSE(Shows("Mind the gap"));
    EXPECT_TRUE(ScreenFade::IsFading());
    RunSeconds(0.25f);
    EXPECT_FALSE(ScreenFade::IsFading());
    EXPECT_EQ(MusicController::mSelf.Get(), music.Get());
    EXPECT_EQ(Speaker().Count("Audio/Music/IntroSong"), 1);
}

TEST_F(App, AnInterruptedFadeOutLoadsNothingAndOneWithoutASceneStaysCovered) {
    const Handle<ScreenFade> fader = ScreenFade::mSelf;
    fader->StartFadeOut("Nowhere", 0.2f);
    fader->StartFadeIn(0.2f);
    RunSeconds(0.5f);
    fader->StartFadeOut("", 0.2f);
    RunSeconds(1.f);
    ASSERT_TRUE(fader);
    EXPECT_FALSE(ScreenFade::IsFading());
    EXPECT_TRUE(Shows("Loading..."));
}

TEST_F(App, AForcedTipSwitchesRandomTipsOn) {
    ScreenFade& fader = *Build("components: {ScreenFade: {m_ShowTips: false}}").Get<ScreenFade>();
    const auto tipAfter = [&](auto... forced) {
        RunSeconds(1.f);
        fader.StartFadeOut("", 0.1f, 0.f, forced...);
        return ScreenFade::mCurrentTip;
    };
    EXPECT_EQ(tipAfter(), "");
    EXPECT_EQ(tipAfter("Data Restored!"), "Data Restored!");
    EXPECT_THAT(tipAfter(), testing::AllOf(testing::Ne(""), testing::Ne("Data Restored!")));
}

TEST_F(App, LeavingASceneReportsItsFrameRateOnceThereIsOne) {
    for (const float seconds : {0.f, 14.f}) {
        RunSeconds(seconds);
        ScreenFade::mSelf->StartFadeOut("Anchor", 0.1f);
        RunSeconds(1.f);
    }
    auto readings = Sent("SaveFPSReading");
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_NEAR(std::stof(readings[0]["avg"]), 60.f, 0.1f);
    EXPECT_EQ(readings[0]["scene"], "Anchor");
}

TEST_F(App, MusicFadesOutIntoTheNextClipAndFadesInToItsVolume) {
    MusicController::StartFadeOut(0.5f, MusicController::Clip::BossBattle);
    RunSeconds(1.f);
    EXPECT_NEAR(Music().Volume(), 0.25f, 0.01f);
    EXPECT_EQ(Music().Clip()->Path(), "Audio/Music/IntroSong");
    RunSeconds(0.6f);
    EXPECT_EQ(Music().Clip()->Path(), "Audio/Music/BossBattle");
    EXPECT_EQ(Music().Volume(), 0.75f);
    EXPECT_TRUE(Music().IsPlaying() && Music().IsLooping());

    MusicController::StartFadeIn(MusicController::Clip::IntroSong, 0.1f);
    RunSeconds(5.f);
    EXPECT_NEAR(Music().Volume(), 0.5f, 0.01f);
    RunSeconds(5.f);
    EXPECT_EQ(Music().Volume(), 0.75f);
}

TEST_F(App, SwitchingSoundOffSilencesEverythingUntilItIsOnAgain) {
    GameOptions::SetSoundOn(false);
    Speaker().Clear();
    MusicController::Play(MusicController::Clip::BossBattle, true);
    MusicController::PlayEffect(MusicController::EffectClip::MenuButtonPress, 0.25f);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_TRUE(Speaker().Played().empty());

    GameOptions::SetSoundOn(true);
    MusicController::PlayEffect(MusicController::EffectClip::MenuButtonPress, 0.25f);
    EXPECT_EQ(Speaker().Count("Audio/Music/IntroSong"), 1);
    EXPECT_EQ(Speaker().Played().back().volume, 0.75f * 0.25f);
}

TEST_F(App, TheSavingMessageSavesUploadsTheStatisticsAndGoes) {
    StartNewSave(Difficulty::Hard).m_Level = 3;
    Profiles::SignInUserID(42, "Ada");
    LevelManager::mSceneInfo = std::make_unique<SceneInfo>(SceneInfo{.m_Score = 5000});
    MissionSpawnManager::mCurrentMission = 12;
    Answer("US", "True");

    SavingMessage::mSelf->Show(true);
    RunSeconds(0.4f);
    EXPECT_TRUE(Shows("Saving Profile..."));
    EXPECT_EQ(StoredRecord().m_Level, 0);
    EXPECT_TRUE(RunUntil([&] { return Shows("Uploading Stats..."); }, 0.5f));
    EXPECT_EQ(StoredRecord().m_Level, 3);
    EXPECT_EQ(Sent("US").at(0)["msdata"], "2012=5000|");
    EXPECT_TRUE(RunUntil([] { return !SavingShows(); }, 0.6f));
    EXPECT_FALSE(Prefs().HasKey("LeaderBoardStats_42"));
}

TEST_F(App, LeavingAtOnceStillSavesEverythingExactlyOnce) {
    StartNewSave().m_Level = 3;
    Profiles::SignInUserID(42, "Ada");
    LeaderBoardStats::IncrementValue(StatType::kills, 7.f);
    AddIns::UseAddIn(AddInType::skillreset, 1);
    const std::size_t uploads = Sent("SaveGameData").size();

    SavingMessage::mSelf->Show(false);
    RunFrames(2);
    ScreenFade::mSelf->StartFadeOut("Anchor", 0.1f);
    EXPECT_FALSE(SavingShows());
    AddIns::ResetToMission();
    LeaderBoardStats::ResetMissionAborted();
    RunSeconds(2.f);

    EXPECT_EQ(StoredRecord().m_Level, 3);
    EXPECT_EQ(AddIns::GetPurchasedAddins(AddInType::skillreset), 2);
    EXPECT_EQ(LeaderBoardStats::Values()[StatType::kills], 7.f);
    EXPECT_EQ(Sent("SaveGameData").size(), uploads + 1);
}

TEST_F(App, QuittingWhileTheMessageFadesInStillSaves) {
    StartNewSave().m_Level = 3;
    SavingMessage::mSelf->Show(false);
    RunFrames(2);
    RestartEngine();
    EXPECT_EQ(StoredRecord().m_Level, 3);
}

TEST_F(App, TheCameraFitsItsPlaneAndTheScreenBoundsFollow) {
    Camera& camera = *Build(R"(
tag: Game
components: {Camera: {size: 1}, CameraHelper: {m_Clipping: [1, 2]}, CameraFit: {m_BoundsPlane: Plane}}
children: {Plane: {scale: [32, 12, 1], components: {MeshRenderer: {mesh: Quad}}}})")
                          .Get<Camera>();
    RunFrames();
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 9.f);
    EXPECT_TRUE(CameraHelper::IsInScreenBounds({14.99f, -6.99f, 0.f}));
    EXPECT_TRUE(CameraHelper::NotInScreenBounds({15.01f, 0.f, 0.f}));
    EXPECT_TRUE(CameraHelper::NotInScreenBounds({0.f, 7.01f, 0.f}));

    CameraHelper::ToggleCameraForTag("Game", false);
    EXPECT_FALSE(camera.IsEnabled());
    EXPECT_EQ(CameraHelper::FindCameraOrFirst("Game"), &camera);
    EXPECT_EQ(CameraHelper::FindCameraOrFirst("Unknown"), Camera::Main());
}

TEST_F(App, TheResourceListLoadsByKindWhateverTheSeparator) {
    const ResourcePathList& list = *Build(R"(components: {ResourcePathList: {m_Resources:
        ['Materials\Unlit.mat', Core/PF_WebInterface.prefab, 'Backdrop\Layer.dark.mat']}})")
                                        .Get<ResourcePathList>();
    const auto at = [](int index) { return static_cast<ResourcePathList::ResourceIndex>(index); };
    EXPECT_TRUE(ResourcePathList::GetMaterial(at(0)));
    EXPECT_TRUE(ResourcePathList::GetObject(at(1)));
    EXPECT_FALSE(ResourcePathList::GetMaterial(at(1)));
    EXPECT_EQ(list.GetPathForIndex(at(2)), "Backdrop/Layer.dark");
    EXPECT_FALSE(ResourcePathList::GetObject(at(3)));
}

}  // namespace
