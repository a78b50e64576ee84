/*
 * Keeps its state in m_Due: Announce sets it to the scene time at which the warning ends, OnFrame
 * waits for that moment and sends the order, and CallOff clears it, so a cancelled attack gives no
 * order.
 */
#include "mission/enemies/bosses/AnnouncedAttack.h"

#include "core/Sounds.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "mission/PauseButton.h"

using namespace engine;

ENGINE_COMPONENT(AnnouncedAttack);

void AnnouncedAttack::Describe(Description<AnnouncedAttack>& type) {
    type.Required("m_Name", &AnnouncedAttack::m_Name);
    type.Required("m_Sign", &AnnouncedAttack::m_Sign);
    type.Field("m_Sound", &AnnouncedAttack::m_Sound);
    type.Field("m_Warning", &AnnouncedAttack::m_Warning);
    type.Field("m_Order", &AnnouncedAttack::m_Order);
    type.Field("m_Receiver", &AnnouncedAttack::m_Receiver);
}

void AnnouncedAttack::Announce() {
    if (m_Due || PauseButton::mGamePaused || !LevelManager::IsPlaying()) return;
    m_Due = LevelManager::SceneTime() + m_Warning;
    m_Sign->SetActive(true);
    SharedCode::PlayClip(m_Sound);
}

void AnnouncedAttack::CallOff() {
    m_Due.reset();
    if (m_Sign) m_Sign->SetActive(false);
}

void AnnouncedAttack::OnFrame() {
    if (!m_Due || PauseButton::mGamePaused || !Time::Reached(LevelManager::SceneTime(), *m_Due)) return;
    // Cleared before the order goes out, so each warning gives one order, and the receiver may
    // announce the same attack again while handling it.
    CallOff();
    if (!m_Order.name.empty()) (m_Receiver ? *m_Receiver : Owner()).SendMessage(m_Order.name);
}
