/*
 * Steps the playing clip's time, poses the objects that its tracks name, and then sends the
 * messages that have fallen due. Starting a clip looks its objects up once and stores their
 * present poses, from which a fade blends. Tracks and stored targets share their indexes. A change
 * counter lets the frame step notice when a message's receiver has started, stopped or rewound
 * something, and leave the new state alone.
 */
#include "engine/animation/Animation.h"

#include "engine/platform/Log.h"
#include "engine/scene/Description.h"
#include "engine/scene/Time.h"

namespace engine {

ENGINE_COMPONENT(Animation);

void Animation::Describe(Description<Animation>& type) {
    type.Field("clips", &Animation::m_Clips);
    type.Field("playOnEnable", &Animation::m_PlayOnEnable);
    type.Field("speed", &Animation::m_Speed);
    type.Field("wrap", &Animation::m_WrapMode);
}

void Animation::OnEnable() {
    if (m_PlayOnEnable && !IsPlaying()) Play();
}

void Animation::OnDisable() {
    // So that a pooled object starts its clip over in each life.
    if (m_PlayOnEnable) Stop();
}

std::optional<std::size_t> Animation::Find(std::string_view clip) const {
    for (std::size_t i = 0; i < m_Clips.size(); ++i)
        if (m_Clips[i] && (clip.empty() || m_Clips[i]->Name() == clip)) return i;
    return std::nullopt;
}

void Animation::AddClip(Ref<AnimationClip> clip) {
    if (clip && !Find(clip->Name())) m_Clips.push_back(std::move(clip));
}

void Animation::Play(std::string_view clip) {
    CrossFade(clip, 0.f);
}

void Animation::CrossFade(std::string_view clip, float fadeTime) {
    const auto index = Find(clip);
    if (!index || index == m_Playing) return;
    m_Playing = index;
    m_FadeTime = fadeTime;
    m_FadeElapsed = 0.f;
    Rewind();
    // The poses are taken as they stand now, so a fade that interrupts another goes on from the
    // half-blended pose.
    m_Targets.clear();
    for (const AnimationClip::Track& track : m_Clips[*index]->Tracks()) {
        Object* object = track.path == "." ? &Owner() : Owner().FindChild(track.path);
        if (object) {
            m_Targets.push_back({object, object->LocalPosition(), object->LocalRotation(), object->LocalScale()});
        } else {
            Log::Error("{} has no {} for its clip \"{}\" to move", Owner().Name(), track.path, m_Clips[*index]->Name());
            // An empty entry keeps the later targets at the index of their tracks; posing skips
            // it.
            m_Targets.emplace_back();
        }
    }
}

void Animation::Stop() {
    m_Playing.reset();
    Rewind();
}

void Animation::Rewind() {
    m_Time = 0.f;
    m_NextCue = 0;
    ++m_Changes;
}

float Animation::Speed(std::string_view clip) const {
    const auto index = Find(clip);
    return index ? SpeedOf(*index) : 0.f;
}

void Animation::SetSpeed(std::string_view clip, float speed) {
    // Clips without a speed of their own are given the common one here, even when the name is
    // unknown. Clips added later lie beyond the end and still use m_Speed.
    m_Speeds.resize(m_Clips.size(), m_Speed);
    if (const auto index = Find(clip)) m_Speeds[*index] = speed;
}

void Animation::SetAllSpeeds(float speed) {
    m_Speed = speed;
    m_Speeds.clear();
}

void Animation::OnAnimate() {
    if (!m_Playing) return;
    const AnimationClip& clip = *m_Clips[*m_Playing];
    const float speed = SpeedOf(*m_Playing);
    if (speed <= 0.f) return;
    const WrapMode wrap = m_WrapMode.value_or(clip.GetWrapMode());
    const float time = m_Time + Time::Delta() * speed;
    const bool atEnd = time >= clip.Length();
    // At length 1, a step from 0.95 to 1.05 starts over at 0.05. A looping clip of length 0 cannot
    // wrap: it holds its pose and goes on playing.
    const bool startsOver = atEnd && wrap == WrapMode::Loop && clip.Length() > 0.f;

    m_Time = startsOver ? Repeat(time, clip.Length()) : std::min(time, clip.Length());
    m_FadeElapsed = Time::Advanced(m_FadeElapsed, Time::Delta());
    Pose(clip);
    // The unwrapped time is passed, so that cues up to the very end go out before those of the
    // next round. After a receiver's change, going on could reset or stop what it has just
    // started.
    if (!SendCues(clip, time)) return;
    if (startsOver) {
        m_NextCue = 0;
        SendCues(clip, m_Time);
    } else if (atEnd && wrap == WrapMode::Once) {
        Stop();
    }
}

void Animation::Pose(const AnimationClip& clip) {
    const bool fading = !Time::Reached(m_FadeElapsed, m_FadeTime);
    const float share = fading ? m_FadeElapsed / m_FadeTime : 1.f;
    for (std::size_t i = 0; i < m_Targets.size(); ++i) {
        const AnimationClip::Track& track = clip.Tracks()[i];
        const Target& from = m_Targets[i];
        if (!from.object) continue;
        if (!track.position.IsEmpty()) {
            const Vec3 position = track.position.Evaluate(m_Time, track.ease);
            from.object->SetLocalPosition(fading ? Lerp(from.position, position, share) : position);
        }
        if (!track.rotation.IsEmpty()) {
            const Quat rotation = Euler(track.rotation.Evaluate(m_Time, track.ease));
            from.object->SetLocalRotation(fading ? Slerp(from.rotation, rotation, share) : rotation);
        }
        if (!track.scale.IsEmpty()) {
            const Vec3 scale = track.scale.Evaluate(m_Time, track.ease);
            from.object->SetLocalScale(fading ? Lerp(from.scale, scale, share) : scale);
        }
    }
}

bool Animation::SendCues(const AnimationClip& clip, float until) {
    const unsigned changes = m_Changes;
    while (m_Changes == changes && m_NextCue < clip.Cues().size() && clip.Cues()[m_NextCue].time <= until) {
        // The index moves on before the message is sent, so that a receiver's rewind to 0 is not
        // overwritten.
        const AnimationClip::Cue& cue = clip.Cues()[m_NextCue++];
        Owner().SendMessage(cue.message, cue.argument);
    }
    return m_Changes == changes;
}

}  // namespace engine
