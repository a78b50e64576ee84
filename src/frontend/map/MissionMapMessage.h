#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class MeshFadeRecursive;

/// A line that fades in over the map, stays for a moment, and fades out.
class MissionMapMessage : public engine::Component {
public:
    static inline engine::Handle<MissionMapMessage> mSelf;

    static void Describe(engine::Description<MissionMapMessage>& type);

    void Show(std::string_view message);
    void Hide() { Owner().SetActive(false); }

private:
    void OnCreate() override;
    void OnStart() override { Hide(); }
    void OnFrame() override;

    float m_WaitDuration = 2.f;

    engine::Handle<MeshFadeRecursive> m_MeshFadeRecursive;
    float m_WaitStarted = 0.f;  ///< 0 while it is not waiting.
};
