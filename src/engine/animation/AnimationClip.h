#pragma once

#include "engine/animation/Curve.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Argument.h"

namespace engine {

/// What a clip does at its end: stop, start over, or hold the last pose and count as playing.
enum class WrapMode { Once, Loop, ClampForever };

/// Local poses over time for an object and those under it, with messages to send on the way.
class AnimationClip {
public:
    struct Track {
        std::string path;  ///< From the animated object; "." is itself.
        Keyframes<Vec3> position;
        Keyframes<Vec3> rotation;  ///< Euler angles, which may run past 360.
        Keyframes<Vec3> scale;
        Ease ease = Ease::Linear;
    };
    struct Cue {
        float time;
        std::string message;
        Argument argument;
    };

    /// From X.clip.yaml.
    static Ref<AnimationClip> Load(const std::string& path);
    static Ref<AnimationClip> Read(const DataNode& node);

    /// As the data gives it, or else the last part of the resource path.
    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    WrapMode GetWrapMode() const { return m_WrapMode; }
    const std::vector<Track>& Tracks() const { return m_Tracks; }
    /// In order of time.
    const std::vector<Cue>& Cues() const { return m_Cues; }

private:
    std::string m_Name;
    float m_Length = 0.f;
    WrapMode m_WrapMode = WrapMode::Once;
    std::vector<Track> m_Tracks;
    std::vector<Cue> m_Cues;
};

}  // namespace engine
