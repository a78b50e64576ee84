#pragma once

#include "ui/buttons/Clickable3DObject.h"
#include "ui/fades/TextMeshFade.h"

/// The credits screen. Once the scene has faded in, its captions appear one after another and fade; after the last one,
/// or on Back, it returns to the title.
class CreditsBG : public engine::Component {
public:
    static inline engine::Handle<CreditsBG> mSelf;

    static void Describe(engine::Description<CreditsBG>& type);

    void SpawnNextCaption();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { SpawnNextCaption(); }
    void Leave();

    engine::Handle<Clickable3DObject> m_Back;
    engine::Handle<engine::TextMesh> m_Copyright, m_Version;
    std::vector<engine::Handle<TextMeshFade>> m_TextMeshFades;
    std::vector<float> m_SpawnGaps;   ///< For each caption, the seconds until the next.
    std::vector<float> m_FadeSpeeds;  ///< For each caption, alpha a second.

    std::size_t m_CaptionIndex = 0;
    float m_spawnGap = 0.f;
    float m_LastCaptionSpawned = 0.f;
    bool m_EnableSpawning = false;
    bool m_FadeOutStarted = false;
};
