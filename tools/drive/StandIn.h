#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "drive/Session.h"
#include "drive/TemporaryFolder.h"

namespace drive {

/// A running vantorra-service with an empty database and a free port, for as long as this object lives.
class StandIn {
public:
    /// Returns once it listens, or throws a Failure.
    explicit StandIn(std::vector<std::string> arguments);
    StandIn(const StandIn&) = delete;
    ~StandIn();

    /// Makes a session talk to it.
    void Connect(SessionOptions& options) const;

private:
    std::filesystem::path SettingsFile() const { return m_Folder.Path() / "settings.yaml"; }

    TemporaryFolder m_Folder;
    pid_t m_Process = 0;
};

}  // namespace drive
