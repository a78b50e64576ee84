#pragma once

#include "engine/scene/Component.h"

/// Holds the clips of the Animation beside it while the game is paused, which the engine knows nothing of.
class PauseClips : public engine::Component {
public:
    static void Describe(engine::Description<PauseClips>& type);

private:
    void OnFrame() override;
};
