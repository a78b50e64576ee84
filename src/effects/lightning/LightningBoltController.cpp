/*
 * Switches a set of bolts on and off together and matches the sound to them. The start arms them;
 * from then on each toggle sets the time of the next one, and OnFrame waits for it. A toggle from
 * outside goes the same way, so it restarts the current period.
 */
#include "effects/lightning/LightningBoltController.h"

#include "core/GameOptions.h"
#include "effects/lightning/LightningBolt.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"

using namespace engine;
using SharedCode::GameOptions;

ENGINE_COMPONENT(LightningBoltController);

void LightningBoltController::Describe(Description<LightningBoltController>& type) {
    type.Field("m_LightningBolts", &LightningBoltController::m_LightningBolts);
    type.Field("m_DurationOn", &LightningBoltController::m_DurationOn);
    type.Field("m_DurationOff", &LightningBoltController::m_DurationOff);
    type.Method("Initialize", &LightningBoltController::Initialize);
    type.Method("ToggleBolts", &LightningBoltController::ToggleBolts);
}

void LightningBoltController::OnCreate() {
    if (m_LightningBolts.empty()) m_LightningBolts = Owner().GetAllInChildren<LightningBolt>();
}

void LightningBoltController::OnFrame() {
    if (m_NextSwitch > 0.f && Time::Passed(LevelManager::SceneTime(), m_NextSwitch)) ToggleBolts(!m_On);
}

void LightningBoltController::ToggleBolts(bool enable) {
    for (LightningBolt* bolt : m_LightningBolts)
        if (bolt) bolt->Toggle(enable);
    // With 2 seconds on and 1 off, arming at 10 sets the switch to 12, and disarming at 12 sets it
    // to 13. If either is 0, no time is set.
    if (m_DurationOn > 0.f && m_DurationOff > 0.f)
        m_NextSwitch = LevelManager::SceneTime() + (enable ? m_DurationOn : m_DurationOff);
    m_On = enable;

    AudioSource* sound = Owner().Get<AudioSource>();
    if (!sound) return;
    if (!enable || !GameOptions::SoundOn()) return sound->Stop();
    sound->SetVolume(GameOptions::SoundVolume());
    sound->Play();
}
