/*
 * Runs the service as a child process for the life of a StandIn. The constructor forks and waits
 * for the settings file in the temporary folder, and Connect lays that file over a session's
 * settings, so the object must outlive the session's use of the service.
 */
#include "drive/StandIn.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/resources/Resources.h"

namespace drive {

StandIn::StandIn(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {engine::Resources::ProgramFolder() + "/vantorra-service", "--port", "0",
                                         "--dir", m_Folder.Path().native()});
    // These pointers lead into the strings of arguments, which must not change from here on. execv
    // needs the closing null.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    m_Process = fork();
    if (m_Process == 0) {
        // Ends the service too if the parent dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execv(argv.front(), argv.data());
        // Reached only when execv fails; _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(1);
    }
    while (!std::filesystem::exists(SettingsFile())) {
        // A failed fork is tested first, since waitpid would take -1 for any child.
        if (m_Process < 0 || waitpid(m_Process, nullptr, WNOHANG) != 0) throw Failure("the service did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

StandIn::~StandIn() {
    kill(m_Process, SIGTERM);
    // Waiting reaps the child and lets it finish before its folder is removed.
    waitpid(m_Process, nullptr, 0);
}

void StandIn::Connect(SessionOptions& options) const {
    options.settings.push_back(engine::DataNode::ParseFile(SettingsFile()));
    options.realNetwork = true;
}

}  // namespace drive
