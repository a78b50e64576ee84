#pragma once

#include "engine/audio/AudioClip.h"

namespace SharedCode {

/// Plays a sound once at the options' effects volume times `volume`. Nothing while sound is off, or for no clip.
void PlayClip(const engine::Ref<engine::AudioClip>& clip, float volume = 1.f);

}  // namespace SharedCode
