/*
 * Builds a pool of inactive captions and plays a timed list through it. OnFrame compares the clock
 * with m_NextSpawn, shows the caption that is due, moves the index on and has ScheduleNext set the
 * next time.
 */
#include "minigame/IsoMiniGame_FadingMessageManager.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(IsoMiniGame_FadingMessageManager);

void MessageTimePair::Describe(Description<MessageTimePair>& type) {
    type.Required("m_Message", &MessageTimePair::m_Message);
    type.Field("m_Delay", &MessageTimePair::m_Delay);
}

void IsoMiniGame_FadingMessageManager::Describe(Description<IsoMiniGame_FadingMessageManager>& type) {
    type.Field("m_MaxMessages", &IsoMiniGame_FadingMessageManager::m_MaxMessages);
    type.Required("m_MessagePrefab", &IsoMiniGame_FadingMessageManager::m_MessagePrefab);
    type.Field("m_MessageTimePairs", &IsoMiniGame_FadingMessageManager::m_MessageTimePairs);
}

void IsoMiniGame_FadingMessageManager::OnCreate() {
    for (int i = 0; i < m_MaxMessages; ++i)
        m_IsoMiniGame_FadingMessages.emplace_back(&Instantiate(*m_MessagePrefab))->Owner().SetActive(false);
}

// With a start at 10 and delays of 2 and 3, the captions come at about 12 and 15. Past the last
// entry the old time stays, so it is the index test in OnFrame that ends the list.
void IsoMiniGame_FadingMessageManager::ScheduleNext() {
    if (m_CaptionIndex < m_MessageTimePairs.size())
        m_NextSpawn = Time::Now() + m_MessageTimePairs[m_CaptionIndex].m_Delay;
}

void IsoMiniGame_FadingMessageManager::OnFrame() {
    if (!Time::Passed(Time::Now(), m_NextSpawn) || m_CaptionIndex >= m_MessageTimePairs.size()) return;
    // The index moves on even if the pool is full, so a dropped caption is not tried again.
    ShowMessage(Owner().Position(), m_MessageTimePairs[m_CaptionIndex++].m_Message);
    ScheduleNext();
}

void IsoMiniGame_FadingMessageManager::ShowMessage(Vec3 position, std::string_view caption) {
    for (IsoMiniGame_FadingMessage* message : m_IsoMiniGame_FadingMessages)
        if (!message->Owner().IsActive()) return message->ShowMessage(position, caption);
}
