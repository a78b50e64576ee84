#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Streams a piece of music. One source sounds at a time: playing one stops any other.
class MusicSource : public Component {
public:
    static void Describe(Description<MusicSource>& type);

    const Ref<AudioClip>& Clip() const { return m_Clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ref<AudioClip> clip);
    bool IsLooping() const { return m_Loop; }
    /// Cleared while playing, it lets the clip run to its end.
    void SetLooping(bool loop) { m_Loop = loop; }
    float Volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);

    /// From the start. Without a clip nothing sounds.
    void Play();
    void Stop();
    bool IsPlaying() const;

private:
    void OnLateFrame() override;
    void OnDisable() override { Stop(); }

    static Handle<MusicSource> mPlaying;

    Ref<AudioClip> m_Clip;
    bool m_Loop = false;
    float m_Volume = 1.f;
    float m_EndTime = 0.f;  ///< The real time at which this pass through the clip ends.
};

}  // namespace engine
