#pragma once

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// A sound that belongs to an object, such as the hum of a beam. It stops when its object is deactivated.
class AudioSource : public Component {
public:
    static void Describe(Description<AudioSource>& type);

    const Ref<AudioClip>& Clip() const { return m_Clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ref<AudioClip> clip);
    bool IsLooping() const { return m_Loop; }
    /// Cleared while playing, it lets the clip run to its end.
    void SetLooping(bool loop);
    float Volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);

    /// From where it was paused, else from the start. Nothing sounds without a clip, or on an inactive object.
    void Play();
    void Pause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;

private:
    virtual bool IsMusic() const { return false; }
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

    Ref<AudioClip> m_Clip;
    bool m_Loop = false;
    float m_Volume = 1.f;
    std::uint64_t m_Voice = 0;
};

}  // namespace engine
