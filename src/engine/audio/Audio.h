#pragma once

#include "engine/audio/AudioClip.h"

namespace engine::Audio {

/// Plays a sound once, at a volume from 0 to 1 wherever it happens. A null clip plays nothing. A clip has only a few
/// voices: a further start takes over the oldest, and starts that come too close together are heard as one.
void PlayOneShot(const Ref<AudioClip>& clip, float volume = 1.f);

}  // namespace engine::Audio
