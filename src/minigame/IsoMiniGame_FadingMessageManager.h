#pragma once

#include "minigame/IsoMiniGame_FadingMessage.h"

struct MessageTimePair {
    static void Describe(engine::Description<MessageTimePair>& type);

    std::string m_Message;
    float m_Delay = 0.f;  ///< Seconds after the caption before, or after the start.
};

/// Shows a list of captions, one after another, at its own position.
class IsoMiniGame_FadingMessageManager : public engine::Component {
public:
    static void Describe(engine::Description<IsoMiniGame_FadingMessageManager>& type);

    /// Dropped when every pooled caption is busy.
    void ShowMessage(engine::Vec3 position, std::string_view caption);

private:
    void OnCreate() override;
    void OnStart() override { ScheduleNext(); }
    void OnFrame() override;
    void ScheduleNext();

    int m_MaxMessages = 10;
    engine::Handle<IsoMiniGame_FadingMessage> m_MessagePrefab;
    std::vector<MessageTimePair> m_MessageTimePairs;

    std::vector<engine::Handle<IsoMiniGame_FadingMessage>> m_IsoMiniGame_FadingMessages;
    std::size_t m_CaptionIndex = 0;
    float m_NextSpawn = 0.f;
};
