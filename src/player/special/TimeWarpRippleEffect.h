#pragma once

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
class AudioClip;
}

/// The time warp, which slows the enemies' world for a few seconds. Its ripple shows only in the development editor.
class TimeWarpRippleEffect : public engine::Component {
public:
    static inline engine::Handle<TimeWarpRippleEffect> mSelf;
    static inline bool mTimeWarpSpeedOn = false;

    static void Describe(engine::Description<TimeWarpRippleEffect>& type);

    /// The factor on that world's steps: 1, or a half and less during a warp.
    static float TimeWarpSpeedOffset();
    static float TotalWarpDuration();

    void Show(engine::Vec3 position);
    void Hide();

private:
    void OnCreate() override { mSelf = this; }
    void OnStart() override { Hide(); }
    void OnFrame() override;

    float m_Duration = 1.f;  ///< Seconds that the ripple shows.
    engine::Ref<engine::AudioClip> m_AudioClip_Fire;
    float m_StartTime = 0.f;
};
