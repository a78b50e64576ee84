/*
 * Loads the standard settings and lays the overrides over them in order. Each entry of an override
 * is checked before its file is merged, so a wrong name or kind of value stops the constructor and
 * never reaches Get.
 */
#include "engine/platform/Settings.h"

#include <charconv>

#include "engine/resources/Resources.h"

namespace engine {
namespace {

bool IsWholeNumber(const std::string& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must use up the whole text: 12 passes, while 12px and 1.5 stop early.
    return error == std::errc() && end == text.data() + text.size();
}

/// Finds at the start what would otherwise fail in the middle of play, when the setting is first read.
void RequireSameKind(const DataNode& standard, const DataNode& value) {
    // The accessors are called only for the errors they raise. The standard value decides which
    // one applies, with whole numbers tried before plain text.
    if (standard.IsMap()) {
        value.Entries();
    } else if (standard.IsList()) {
        value.Items();
    } else if (standard.AsString() == "true" || standard.AsString() == "false") {
        value.AsBool();
    } else if (IsWholeNumber(standard.AsString())) {
        value.AsInt();
    } else {
        value.AsString();
    }
}

}  // namespace

Settings::Settings(const std::vector<DataNode>& overrides)
    : m_Values(DataNode::ParseFile(Resources::Require("settings", ".yaml"))) {
    for (const DataNode& file : overrides) {
        for (const DataNode& entry : file.Entries()) {
            const DataNode* standard = m_Values.Find(entry.Key());
            if (!standard) entry.Fail("there is no such setting");
            RequireSameKind(*standard, entry);
        }
        m_Values = m_Values.Merged(file);
    }
    m_DevelopmentEditor = m_Values.At("developmentEditor").AsBool();
    m_DebugBuild = m_Values.At("debugBuild").AsBool();
}

const DataNode& Settings::Get(std::string_view name) {
    return Current().m_Values.At(name);
}

}  // namespace engine
