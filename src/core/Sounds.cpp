/*
 * Plays one-shot clips, reading the sound options afresh on each call.
 */
#include "core/Sounds.h"

#include "core/GameOptions.h"
#include "engine/audio/Audio.h"

void SharedCode::PlayClip(const engine::Ref<engine::AudioClip>& clip, float volume) {
    if (clip && GameOptions::SoundOn()) engine::Audio::PlayOneShot(clip, GameOptions::SoundVolume() * volume);
}
