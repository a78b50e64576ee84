#include "drive/pilot/SaveSetup.h"
#include "frontend/credits/AnimatedText.h"
#include "frontend/title/AdvanceDifficultyMessage.h"
#include "support/CoreTest.h"

using namespace engine;

namespace {

class CreditsTest : public CoreTest {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    /// Runs until the condition holds, and writes down the engine time at which the scene had faded in and at which
    /// each of its captions first showed.
    std::vector<float> Shown(const std::function<int()>& showing, const std::function<bool()>& done) {
        std::vector<float> shown;
        RunUntil(
            [&] {
                if (m_FadedIn < 0.f && !ScreenFade::IsFading()) m_FadedIn = Time::Now();
                while (static_cast<int>(shown.size()) < showing()) shown.push_back(Time::Now());
                return done();
            },
            60.f);
        return shown;
    }

    /// Each time from the first, and the first from the end of the fade-in. A gap ends in the first frame after it, so
    /// each may add a frame.
    void ExpectTimes(const std::vector<float>& shown, const std::vector<float>& expected) {
        ASSERT_EQ(shown.size(), expected.size());
        EXPECT_GE(shown[0], m_FadedIn);
        EXPECT_LE(shown[0], m_FadedIn + 2.f * kFrame);
        for (std::size_t i = 1; i < shown.size(); ++i) {
            EXPECT_GE(shown[i] - shown[0], expected[i] - kFrame / 2.f) << "caption " << i + 1;
            EXPECT_LE(shown[i] - shown[0], expected[i] + (i + 0.5f) * kFrame) << "caption " << i + 1;
        }
    }

    float m_FadedIn = -1.f;
};

TEST_F(CreditsTest, TheCaptionsFollowAtTheirGapsAfterTheFadeInAndTheLastLeadsBackToTheTitle) {
    OpenScene("Credits");
    const std::vector<std::string> captions = {"Team", "Content", "Libraries", "Typeface", "Thanks"};
    // Each has faded and gone before the next.
    int count = 0;
    const auto showing = [&] {
        if (count < static_cast<int>(captions.size()) && FindObject("Credits/" + captions[count])) ++count;
        return count;
    };
    float left = -1.f;
    const std::vector<float> shown = Shown(showing, [&] {
        if (left < 0.f && ScreenFade::mSelf && ScreenFade::mSelf->CurrentState() == ScreenFade::FadeState::FadeOut)
            left = Time::Now();
        return SceneName() == "SpaceSplash";
    });
    ExpectTimes(shown, {0.f, 4.f, 8.f, 13.f, 17.f});
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(left - shown.back(), 4.f + kFrame, kFrame) << "the last caption's gap";
}

TEST_F(CreditsTest, TheEndCreditsShowACaptionEveryFiveSecondsAndThenOfferTheNextDifficulty) {
    drive::CreateSave({.completed = 80});
    OpenScene("EndCredits");
    float offered = -1.f;
    const std::vector<float> shown =
        Shown([] { return static_cast<int>(FindAll<AnimatedText>().size()); },
              [&] {
                  if (AdvanceDifficultyMessage::mSelf && AdvanceDifficultyMessage::mSelf->Owner().IsActive())
                      offered = Time::Now();
                  return offered >= 0.f;
              });
    ExpectTimes(shown, {0.f, 5.f, 10.f, 15.f, 20.f, 25.f, 30.f, 35.f});
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(offered - shown.back(), 5.f + kFrame, kFrame);
}

}  // namespace
