#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Service.h"
#include "engine/resources/DataNode.h"

namespace engine {

/// The values of data/settings.yaml with other files laid over them. That file lists every setting: an override with
/// another name, or with another kind of value, is a DataError.
class Settings : public Service<Settings> {
public:
    /// Each override is a parsed file; later ones win.
    explicit Settings(const std::vector<DataNode>& overrides = {});

    /// For instance `Settings::Get("serviceHost").AsString()`.
    static const DataNode& Get(std::string_view name);

    /// Turns on cheats and tuning aids, whose values would be saved.
    static bool IsDevelopmentEditor() { return Current().m_DevelopmentEditor; }
    /// Turns on diagnostics, such as the frame rate on the screen.
    static bool IsDebugBuild() { return Current().m_DebugBuild; }

private:
    DataNode m_Values;
    bool m_DevelopmentEditor;
    bool m_DebugBuild;
};

}  // namespace engine
