/*
 * Holds the stage in force as an index into m_WaypointStages and answers for that stage which
 * style a way point takes and which messages are due. Every change of stage goes through
 * SetStageByIndex, so its range check covers the other setters too. A style is found in two steps:
 * the stage ties way points to a style name, and the name is then looked up in the list that all
 * stages share. Firing a message writes its time back into the stage's own data, so the gap
 * between repeats is kept from one call to the next.
 */
#include "mission/paths/WayPointControllerExtension.h"

#include <algorithm>

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(WayPointControllerExtension);

void WaypointStyle::Describe(Description<WaypointStyle>& type) {
    type.Required("m_StyleName", &WaypointStyle::m_StyleName);
    type.Field("m_MovementStyle", &WaypointStyle::m_MovementStyle);
    type.Field("m_MoveSpeed", &WaypointStyle::m_MoveSpeed);
    type.Field("m_ReloadSpawnDirection", &WaypointStyle::m_ReloadSpawnDirection);
}

void WaypointStageStyle::Describe(Description<WaypointStageStyle>& type) {
    type.Required("m_StyleName", &WaypointStageStyle::m_StyleName);
    type.Required("m_TriggerIndexes", &WaypointStageStyle::m_TriggerIndexes);
}

// Matches single indexes, unlike a message, which holds ranges. An empty list matches no way
// point.
bool WaypointStageStyle::Contains(int index) const {
    return std::ranges::find(m_TriggerIndexes, index) != m_TriggerIndexes.end();
}

void WaypointStage::Describe(Description<WaypointStage>& type) {
    type.Field("m_StageName", &WaypointStage::m_StageName);
    type.Field("m_IndexRange", &WaypointStage::m_IndexRange);
    type.Field("m_CycleMinIndex", &WaypointStage::m_CycleMinIndex);
    type.Field("m_WaypointStageStyles", &WaypointStage::m_WaypointStageStyles);
    type.Field("m_WaypointStageMessages", &WaypointStage::m_WaypointStageMessages);
}

void WayPointControllerExtension::Describe(Description<WayPointControllerExtension>& type) {
    type.Required("m_WaypointStages", &WayPointControllerExtension::m_WaypointStages);
    type.Field("m_WaypointStyles", &WayPointControllerExtension::m_WaypointStyles);
    type.Method("SetStageByIndex", &WayPointControllerExtension::SetStageByIndex);
    type.Method("SetStageByName", &WayPointControllerExtension::SetStageByName);
    type.Method("IncrementStageIndex", &WayPointControllerExtension::IncrementStageIndex);
    type.Method("Initialize", &WayPointControllerExtension::Initialize);
}

// With three stages the highest index is 2, so 2 is taken and 3 refused. With no stages
// MaxStageIndex is -1 and even 0 is refused; CurrentStage needs at least one stage.
bool WayPointControllerExtension::SetStageByIndex(int index) {
    if (index < 0 || index > MaxStageIndex()) return false;
    m_CurrentStageIndex = index;
    return true;
}

// An unknown name makes the search stop at the end, which gives an index equal to the number of
// stages. That is one past MaxStageIndex, so SetStageByIndex refuses it. Of stages with the same
// name, the first is taken.
bool WayPointControllerExtension::SetStageByName(const std::string& stageName) {
    const auto stage = std::ranges::find(m_WaypointStages, stageName, &WaypointStage::m_StageName);
    return SetStageByIndex(static_cast<int>(stage - m_WaypointStages.begin()));
}

// The first entry that lists the way point decides. If its name is not among the styles the result
// is null, and later entries are not tried.
const WaypointStyle* WayPointControllerExtension::GetCurrentWaypointStyle(int index) const {
    for (const WaypointStageStyle& style : CurrentStage().m_WaypointStageStyles)
        if (style.Contains(index)) return GetStyleForName(style.m_StyleName);
    return nullptr;
}

// The result points into m_WaypointStyles, so it holds only as long as that vector is not changed.
const WaypointStyle* WayPointControllerExtension::GetStyleForName(std::string_view styleName) const {
    const auto style = std::ranges::find(m_WaypointStyles, styleName, &WaypointStyle::m_StyleName);
    return style == m_WaypointStyles.end() ? nullptr : &*style;
}

// A message must be of the wanted type, cover the way point and be due. The loop stays with the
// list of the stage that was in force at the call, even if a receiver changes the stage meanwhile.
void WayPointControllerExtension::FireStageMessages(WaypointStageMessage::MessageType sendType, int currentIndex) {
    const float now = Time::Now();
    for (WaypointStageMessage& message : m_WaypointStages[m_CurrentStageIndex].m_WaypointStageMessages) {
        if (message.m_MessageType != sendType || !message.Contains(currentIndex) || !message.CanRun(now)) continue;
        // Stamped before sending, so a receiver that leads back here finds the message already
        // marked as sent. The stage is indexed directly above because CurrentStage gives a const
        // one.
        message.m_LastContinuousCall = now;
        WaypointStageMessage::FireMessage(Owner(), message);
    }
}
