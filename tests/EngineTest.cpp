#include "engine/Engine.h"

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/audio/MusicSource.h"
#include "engine/platform/Device.h"
#include "support/GameTest.h"

using namespace engine;

using EngineTest = GameTest;

TEST_F(EngineTest, WhatIsStoredWhileQuittingIsSaved) {
    const std::string id = Device::UniqueId();
    Device::OnQuit.Add(&CreateObject("Listener"), [] { Prefs().SetInt("goodbye", 1); });
    RestartEngine();
    EXPECT_EQ(Prefs().GetInt("goodbye"), 1);
    EXPECT_EQ(Device::UniqueId(), id);
}

TEST_F(EngineTest, ThePlayerSeesEachNoticeInTurn) {
    std::ofstream(Device::SaveFolder() / Preferences::kFileName) << std::string(200, 'x');
    RestartEngine();
    Device::ShowNotice("Second");
    OpenScene("Counter");
    EXPECT_TRUE(Shows("were damaged") && !Shows("Second"));
    RunSeconds(NoticeBoard::kSeconds + 1.f);
    EXPECT_TRUE(!Shows("were damaged") && Shows("Second"));
    RunSeconds(NoticeBoard::kSeconds);
    EXPECT_FALSE(Shows("Second"));
}

TEST_F(EngineTest, OnlyWebAddressesAreOpened) {
    for (const char* url : {"file:///etc/passwd", "--help", "https:///Join", "https://vantorra.example/Join"})
        Device::OpenUrl(url);
    EXPECT_THAT(GetEngine().OpenedUrls(), testing::ElementsAre("https://vantorra.example/Join"));
}

TEST_F(EngineTest, AHundredHitsAreOneSoundAndAClipHasFewVoices) {
    const auto clip = Resources::Load<AudioClip>("Audio/Sounds/LaserLoop");
    for (int hit = 0; hit < 100; ++hit) Audio::PlayOneShot(clip);
    EXPECT_EQ(Speaker().Count(clip->Path()), 1);

    std::vector<Mixer::VoiceId> voices;
    for (int hit = 0; hit < 6; ++hit) {
        RunFrames(3);
        voices.push_back(Mixer::Current().PlaySound(clip, 1.f, false));
    }
    for (int hit = 0; hit < 6; ++hit) EXPECT_EQ(Mixer::Current().IsPlaying(voices[hit]), hit >= 2) << hit;
}

TEST_F(EngineTest, ASourceLoopsUntilToldNotToAndWaitsWhilePaused) {
    auto& music = *Build("components: {MusicSource: {clip: Audio/Music/IntroSong, loop: true}}").Get<MusicSource>();
    const float length = music.Clip()->Length();
    music.Play();
    RunSeconds(length + 1.f);
    music.SetLooping(false);
    music.Pause();
    RunSeconds(length);
    EXPECT_FALSE(music.IsPlaying());
    music.Play();
    RunSeconds(length - 1.5f);
    EXPECT_TRUE(music.IsPlaying());
    RunSeconds(1.f);
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(Speaker().Played().size(), 1u);
}
