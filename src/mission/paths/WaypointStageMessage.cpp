/*
 * Tells whether a message covers a way point and whether it is due, and sends it by name with its
 * argument. Neither the checks nor the sending changes the message: the caller must stamp
 * m_LastContinuousCall, or a continuous message would ignore its gap.
 */
#include "mission/paths/WaypointStageMessage.h"

#include <algorithm>

#include "engine/scene/Description.h"

using namespace engine;

void WaypointStageMessage::Describe(Description<WaypointStageMessage>& type) {
    type.Required("m_ScriptName", &WaypointStageMessage::m_ScriptName);
    type.Field("m_params", &WaypointStageMessage::m_params);
    type.Field("m_MessageType", &WaypointStageMessage::m_MessageType);
    type.Field("m_MessageScope", &WaypointStageMessage::m_MessageScope);
    type.Field("m_ContinuousGap", &WaypointStageMessage::m_ContinuousGap);
    type.Field("m_IndexRanges", &WaypointStageMessage::m_IndexRanges);
}

void WaypointStageMessage::FireMessage(Object& sender, const WaypointStageMessage& message) {
    if (message.m_MessageScope == MessageScope::AllChildren) {
        sender.BroadcastMessage(message.m_ScriptName.name, message.m_params);
    } else {
        sender.SendMessage(message.m_ScriptName.name, message.m_params);
    }
}

// A message without ranges covers no way point.
bool WaypointStageMessage::Contains(int index) const {
    return std::ranges::any_of(m_IndexRanges, [index](const MinMax& range) { return range.Contains(index); });
}

// Only continuous messages are held back. With a gap of 0.5 and a last call at 12.0, the next is
// due once 12.5 has passed; a last call of 0 lets the first one go at once.
bool WaypointStageMessage::CanRun(float time) const {
    return m_MessageType != MessageType::Continuous || m_LastContinuousCall == 0.f ||
           engine::Time::Passed(time, m_LastContinuousCall + m_ContinuousGap);
}
