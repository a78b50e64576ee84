/*
 * Steps through the captions by time, each with its own fade speed and the gap that follows it.
 * OnFrame calls SpawnNextCaption, which waits for the screen fade and the current gap, and both
 * the end of the list and Back lead to Leave.
 */
#include "frontend/credits/CreditsBG.h"

#include "core/AppGlobal.h"
#include "core/ScreenFade.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(CreditsBG);

void CreditsBG::Describe(Description<CreditsBG>& type) {
    type.Required("m_Back", &CreditsBG::m_Back);
    type.Required("m_Copyright", &CreditsBG::m_Copyright);
    type.Required("m_Version", &CreditsBG::m_Version);
    type.Field("m_TextMeshFades", &CreditsBG::m_TextMeshFades);
    type.Field("m_SpawnGaps", &CreditsBG::m_SpawnGaps);
    type.Field("m_FadeSpeeds", &CreditsBG::m_FadeSpeeds);
}

void CreditsBG::OnCreate() {
    // SpawnNextCaption uses one index for all three lists, so their lengths must agree.
    if (m_SpawnGaps.size() != m_TextMeshFades.size() || m_FadeSpeeds.size() != m_TextMeshFades.size())
        throw DataError(SceneName() + ": CreditsBG: each caption needs a gap and a fade speed");
    mSelf = this;
    m_Back->OnMouseUp.Add(this, [this] {
        m_Back->SetEnabled(false);
        Leave();
    });
    for (TextMeshFade* caption : m_TextMeshFades) {
        caption->Owner().SetActive(false);
        caption->OnFadeComplete.Add(this, [](TextMeshFade& sender, FadeState fade) {
            // A caption that has faded out is switched off until it is spawned.
            if (fade == FadeState::FadeOut) sender.Owner().SetActive(false);
        });
    }
    m_Version->SetText("v " + AppGlobal::mVersion);
}

void CreditsBG::OnStart() {
    m_Copyright->SetText(AppGlobal::CopyrightLine());
    if (!ScreenFade::mSelf) return;
    ScreenFade::mSelf->OnFadeComplete.Add(this, [this](ScreenFade::FadeState fade) {
        if (fade == ScreenFade::FadeState::FadeIn) m_EnableSpawning = true;
    });
}

void CreditsBG::SpawnNextCaption() {
    // After Leave, m_FadeOutStarted ends the spawning, so the scene change is not requested anew
    // in each frame.
    if (ScreenFade::IsFading() || m_FadeOutStarted || !Time::Passed(Time::Now(), m_LastCaptionSpawned + m_spawnGap))
        return;
    if (m_CaptionIndex == m_TextMeshFades.size()) return Leave();
    if (!m_EnableSpawning) return;
    TextMeshFade& caption = *m_TextMeshFades[m_CaptionIndex];
    caption.Owner().SetActive(true);
    caption.StartFadeOut(m_FadeSpeeds[m_CaptionIndex]);
    // The gap counts from this caption: with gaps of 3 and 4, the second appears 3 seconds after
    // the first, and the screen leaves 4 seconds after the second.
    m_spawnGap = m_SpawnGaps[m_CaptionIndex++];
    m_LastCaptionSpawned = Time::Now();
}

void CreditsBG::Leave() {
    m_FadeOutStarted = true;
    if (ScreenFade::mSelf) ScreenFade::mSelf->StartFadeOut("SpaceSplash", 2.f);
}
