/*
 * Shows a caption that scrolls, flashes or bounces until Hide returns it to rest. Each of the Show
 * variants goes through Begin, which sets the behaviour, text and position; timed effects are then
 * queued with Invoke, while movement and bouncing run in OnFrame. Begin does not activate the
 * object, which is what Show is for, and Hide deactivates it again. Hide is also the common reset,
 * so the next caption starts without leftovers from the last one.
 */
#include "ui/text/ScrollingText.h"

#include "engine/platform/Clock.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ScrollingText);

void ScrollingText::Describe(Description<ScrollingText>& type) {
    type.Needs<TextMesh>();
    // Registered because Invoke calls these methods by name.
    type.Method("Hide", &ScrollingText::Hide);
    type.Method("SwitchVisibility", &ScrollingText::SwitchVisibility);
    type.Method("Flash", &ScrollingText::Flash);
}

void ScrollingText::OnCreate() {
    m_TextMesh = Owner().GetInChildren<TextMesh>();
    m_DefaultScale = Owner().LocalScale();
}

void ScrollingText::OnStart() {
    // A caption that was begun before the start is left alone.
    if (!IsActive()) Hide();
}

void ScrollingText::Begin(Behavior behavior, std::string_view caption, Vec3 position) {
    m_Behavior = behavior;
    m_TextMesh->SetText(caption);
    SetVisibility(true);
    Owner().SetPosition(position);
}

void ScrollingText::SetColor(MaterialColor color) {
    // With no material for the colour, the text keeps the one it has.
    if (Ref<Material> material = ScrollingTextManager::GetMaterialForColor(color))
        m_TextMesh->SetSharedMaterial(std::move(material));
}

void ScrollingText::ShowScrolling(std::string_view caption, Vec3 origin, Vec2 velocity, float lifeTimeInSeconds,
                                  MaterialColor color, Vec2 acceleration) {
    Begin(Behavior::Scrolling, caption, origin);
    SetColor(color);
    m_Velocity = velocity;
    m_Acceleration = acceleration;
    m_SpawnTime = Time::Now();
    m_lifeTimeInSeconds = lifeTimeInSeconds;
    Invoke("Hide", lifeTimeInSeconds);
}

void ScrollingText::ShowFlashingTimed(std::string_view caption, Vec3 position, int totalFlashes,
                                      float lifeTimeInSeconds, MaterialColor color) {
    Begin(Behavior::FlashingTimed, caption, position);
    SetColor(color);
    // Four flashes in 2 seconds switch at 0.5, 1, 1.5 and 2 seconds. The text starts visible, so
    // the first switch turns it off.
    for (int flash = 1; flash <= totalFlashes; ++flash)
        Invoke("SwitchVisibility", lifeTimeInSeconds * static_cast<float>(flash) / static_cast<float>(totalFlashes));
    Invoke("Hide", lifeTimeInSeconds);
}

void ScrollingText::ShowFlashingStatic(std::string_view caption, Vec3 position, float secondsPerSwitch) {
    Begin(Behavior::FlashingStatic, caption, position);
    m_SecondsPerSwitch = secondsPerSwitch;
    Invoke("Flash", secondsPerSwitch);
}

void ScrollingText::Flash() {
    // An interval of zero or less would queue the next flash without a pause, so it ends the
    // caption instead.
    if (m_SecondsPerSwitch <= 0.f) return Hide();
    SwitchVisibility();
    Invoke("Flash", m_SecondsPerSwitch);
}

void ScrollingText::ShowBouncingStatic(std::string_view caption, Vec3 position, Vec2 velocity, float secondsPerSwitch) {
    Begin(Behavior::Bouncing, caption, position);
    m_Velocity = velocity;
    m_SecondsPerSwitch = secondsPerSwitch;
    m_LastBounce = Clock::RealTime();
}

void ScrollingText::SwitchVisibility() {
    SetVisibility(!m_TextMesh->IsEnabled());
}

void ScrollingText::SetVisibility(bool enabled) {
    m_TextMesh->SetEnabled(enabled);
}

void ScrollingText::Hide() {
    // Switches and flashes still queued would otherwise act on the next caption.
    CancelInvoke();
    m_Behavior = Behavior::Stopped;
    m_SecondsPerSwitch = 0.f;
    // The spawn time and lifetime keep their old values, which does no harm only because a zero
    // acceleration cancels the age in OnFrame.
    m_Velocity = m_Acceleration = {};
    SetVisibility(false);
    // The static variants take no colour and rely on this reset.
    SetColor(MaterialColor::White);
    Owner().SetLocalScale(m_DefaultScale);
    Owner().SetActive(false);
}

const std::string& ScrollingText::Caption() const {
    return m_TextMesh->Text();
}

void ScrollingText::OnFrame() {
    if (!IsActive()) return;
    // The age runs from 0 to 1 over the lifetime. With a velocity of 0.1 and an acceleration of
    // 0.2, the step at half the lifetime is 0.2.
    const float age = m_lifeTimeInSeconds > 0.f ? (Time::Now() - m_SpawnTime) / m_lifeTimeInSeconds : 0.f;
    Owner().Translate(Vec3(m_Velocity + m_Acceleration * age, 0.f));
    if (m_Behavior != Behavior::Bouncing) return;
    if (m_SecondsPerSwitch <= 0.f) {
        // Without a positive interval there is nothing to time the turns by, so the caption ends
        // on its first frame.
        Hide();
    } else if (Clock::RealTime() > m_LastBounce + m_SecondsPerSwitch) {
        SwitchDirection();
        m_LastBounce = Clock::RealTime();
    }
}
