/*
 * Checks how override documents change the settings that static calls report, and that a faulty
 * override is refused with an error saying where the fault is.
 */
#include "engine/platform/Settings.h"

#include <gmock/gmock.h>

using namespace engine;

TEST(Settings, CheatsAreOffUnlessAnOverrideSaysSo) {
    {
        const Settings standard;
        EXPECT_FALSE(Settings::IsDevelopmentEditor());
        EXPECT_FALSE(Settings::IsDebugBuild());
    }
    // Overrides apply in order, so the second trustedRoot wins. An empty document is accepted and
    // changes nothing.
    const Settings changed({DataNode::Parse("{developmentEditor: true, trustedRoot: a}", "first"),
                            DataNode::Parse("", "empty"), DataNode::Parse("trustedRoot: b", "second")});
    EXPECT_TRUE(Settings::IsDevelopmentEditor());
    EXPECT_FALSE(Settings::IsDebugBuild());
    EXPECT_EQ(Settings::Get("trustedRoot").AsString(), "b");
}

TEST(Settings, AWrongOverrideNamesFileLineAndField) {
    for (const std::string line : {"debugBiuld: true", "debugBuild: maybe", "trustedRoot: [a]"}) {
        const auto load = [&] { Settings({DataNode::Parse("# mine\n" + line, "mine.yaml")}); };
        EXPECT_THAT(load, testing::ThrowsMessage<DataError>(testing::AllOf(
                              testing::HasSubstr("mine.yaml:2"), testing::HasSubstr(line.substr(0, line.find(':'))))));
    }
}

TEST(Settings, AnOverrideThatIsNoReadableFileIsRefused) {
    for (const std::string& path : {testing::TempDir(), testing::TempDir() + "/no-such-settings.yaml"})
        EXPECT_THAT([&] { DataNode::ParseFile(path); }, testing::ThrowsMessage<DataError>(path + ": cannot be read"));
}
