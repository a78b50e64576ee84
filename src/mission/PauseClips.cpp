/*
 * Writes speed 0 or 1 to all the clips every frame, so a different speed set elsewhere does not
 * last.
 */
#include "mission/PauseClips.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Description.h"
#include "mission/PauseButton.h"

using namespace engine;

ENGINE_COMPONENT(PauseClips);

void PauseClips::Describe(Description<PauseClips>& type) {
    type.Needs<Animation>();
}

void PauseClips::OnFrame() {
    Owner().Get<Animation>()->SetAllSpeeds(PauseButton::mGamePaused ? 0.f : 1.f);
}
