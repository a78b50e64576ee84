#pragma once

#include <gmock/gmock.h>

#include "drive/Session.h"

/// The fixture for tests of the game: the real engine with the test back ends, a throw-away save folder, and tests/data
/// as a further root. All of drive::Session is at hand (Build, OpenScene, RunFrames, Tap, Shows, Speaker, Network). A
/// logged error fails the test.
class GameTest : public testing::Test, public drive::Session {
protected:
    /// `settings` is YAML, such as "developmentEditor: true".
    explicit GameTest(std::string_view settings = {})
        : GameTest(drive::SessionOptions{.settings = {engine::DataNode::Parse(settings, "the test's settings")}}) {}
    explicit GameTest(drive::SessionOptions options) : Session(WithTestData(std::move(options))) {}
    ~GameTest() override { EXPECT_EQ(LoggedErrors(), m_ExpectedErrors) << "errors were logged"; }

    void ExpectLoggedErrors(int count) { m_ExpectedErrors = count; }

private:
    static drive::SessionOptions WithTestData(drive::SessionOptions options) {
        options.testData = true;
        return options;
    }

    int m_ExpectedErrors = 0;
};
