#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// One of a boss's attacks. When the boss is told "Attack" with its name, it shows a sign and plays a sound, and only
/// then gives its order. The warning is in scene time, so it is as long when the boss has sped up as at the start.
class AnnouncedAttack : public engine::Component {
public:
    static void Describe(engine::Description<AnnouncedAttack>& type);

    const std::string& Name() const { return m_Name; }
    bool IsAnnounced() const { return m_Due.has_value(); }
    /// Does nothing while its warning is already up.
    void Announce();
    void CallOff();

private:
    void OnFrame() override;
    void OnDisable() override { CallOff(); }

    std::string m_Name;                     ///< Attacks that share a name come together.
    engine::Handle<engine::Object> m_Sign;  ///< Active during the warning; author it inactive.
    engine::Ref<engine::AudioClip> m_Sound;
    float m_Warning = 0.9f;  ///< Seconds.
    engine::MessageName m_Order;
    engine::Handle<engine::Object> m_Receiver;  ///< Of the order; its own object if unset.

    std::optional<float> m_Due;
};
