#pragma once

#include <string>
#include <vector>

#include "core/Ranges.h"
#include "engine/scene/Component.h"

/// An order by name that a path gives its ship at certain way points, or a boss manager its bosses.
struct WaypointStageMessage {
    enum class MessageType {
        OnceOnStart,  ///< When the ship turns to the way point; not at its spawn.
        Continuous,   ///< All the way there, also during the pause.
        OnceOnEnd     ///< When it arrives.
    };
    enum class MessageScope { CurrentObject, AllChildren };

    static void Describe(engine::Description<WaypointStageMessage>& type);
    static void FireMessage(engine::Object& sender, const WaypointStageMessage& message);

    bool Contains(int index) const;
    bool CanRun(float time) const;

    engine::MessageName m_ScriptName;
    engine::Argument m_params;
    MessageType m_MessageType = MessageType::OnceOnStart;
    MessageScope m_MessageScope = MessageScope::CurrentObject;
    float m_ContinuousGap = 0.f;
    std::vector<MinMax> m_IndexRanges;  ///< Both ends are included.
    float m_LastContinuousCall = 0.f;   ///< In engine time; 0 for never.
};
