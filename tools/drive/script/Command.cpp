/*
 * Puts off the first scene until Game() is called while the scene name is empty.
 */
#include "drive/script/Command.h"

namespace drive {

Session& Playback::Game() {
    if (engine::SceneName().empty()) m_Session.OpenScene(m_Options.firstScene);
    return m_Session;
}

}  // namespace drive
