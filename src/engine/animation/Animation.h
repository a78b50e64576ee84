#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one of its clips at a time on its object. Clips go by name; an empty name is the first clip, and an unknown
/// one does nothing. An inactive object keeps its place in the clip, and a clip started on it waits for activation.
class Animation : public Component {
public:
    static constexpr float kDefaultFadeTime = 0.3f;

    static void Describe(Description<Animation>& type);

    /// Does nothing when there is a clip of that name.
    void AddClip(Ref<AnimationClip> clip);

    /// Both start the clip from its beginning, unless it is playing already.
    void Play(std::string_view clip = {});
    void CrossFade(std::string_view clip, float fadeTime = kDefaultFadeTime);
    void Stop();
    /// Takes the playing clip back to its beginning.
    void Rewind();
    bool IsPlaying() const { return m_Playing.has_value(); }
    bool IsPlaying(std::string_view clip) const { return m_Playing && m_Playing == Find(clip); }

    /// Each clip has its own speed; 0 freezes it, and clips do not run backwards.
    float Speed(std::string_view clip) const;
    void SetSpeed(std::string_view clip, float speed);
    void SetAllSpeeds(float speed);
    /// Overrides that of every clip.
    void SetWrapMode(WrapMode mode) { m_WrapMode = mode; }

private:
    /// The object that a track moves, with the pose from which it fades in.
    struct Target {
        Handle<Object> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    std::optional<std::size_t> Find(std::string_view clip) const;
    float SpeedOf(std::size_t clip) const { return clip < m_Speeds.size() ? m_Speeds[clip] : m_Speed; }
    void Pose(const AnimationClip& clip);
    /// False when a receiver has changed what plays.
    bool SendCues(const AnimationClip& clip, float until);

    std::vector<Ref<AnimationClip>> m_Clips;
    bool m_PlayOnEnable = false;
    float m_Speed = 1.f;  ///< Of the clips that have none of their own.
    std::optional<WrapMode> m_WrapMode;

    std::vector<float> m_Speeds;
    std::optional<std::size_t> m_Playing;
    std::vector<Target> m_Targets;
    float m_Time = 0.f;
    std::size_t m_NextCue = 0;
    float m_FadeTime = 0.f;
    float m_FadeElapsed = 0.f;
    unsigned m_Changes = 0;  ///< Counts starts, stops and rewinds.
};

}  // namespace engine
