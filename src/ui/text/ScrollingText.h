#pragma once

#include "engine/render/TextMesh.h"
#include "ui/text/ScrollingTextManager.h"

/// A pooled caption that floats in the world for a moment. Velocities are in world units a frame.
class ScrollingText : public engine::Component {
public:
    enum class Behavior { Stopped, Scrolling, FlashingTimed, FlashingStatic, Bouncing };
    using MaterialColor = ScrollingTextManager::MaterialColor;

    static void Describe(engine::Description<ScrollingText>& type);

    /// `acceleration` is what has been added to the velocity by the end of the lifetime.
    void ShowScrolling(std::string_view caption, engine::Vec3 origin, engine::Vec2 velocity, float lifeTimeInSeconds,
                       MaterialColor color = MaterialColor::White, engine::Vec2 acceleration = {});
    void ShowFlashingTimed(std::string_view caption, engine::Vec3 position, int totalFlashes, float lifeTimeInSeconds,
                           MaterialColor color = MaterialColor::White);
    /// These two last until they are hidden.
    void ShowFlashingStatic(std::string_view caption, engine::Vec3 position, float secondsPerSwitch);
    void ShowBouncingStatic(std::string_view caption, engine::Vec3 position, engine::Vec2 velocity,
                            float secondsPerSwitch);

    void SetVisibility(bool enabled);
    void SwitchVisibility();
    void SwitchDirection() { m_Velocity = -m_Velocity; }
    void Show() { Owner().SetActive(true); }
    /// Back to the pool.
    void Hide();

    const std::string& Caption() const;
    float SecondsPerSwitch() const { return m_SecondsPerSwitch; }
    bool IsActive() const { return m_Behavior != Behavior::Stopped; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Begin(Behavior behavior, std::string_view caption, engine::Vec3 position);
    void SetColor(MaterialColor color);
    void Flash();

    engine::Handle<engine::TextMesh> m_TextMesh;
    engine::Vec3 m_DefaultScale{1.f};
    Behavior m_Behavior = Behavior::Stopped;
    engine::Vec2 m_Velocity;
    engine::Vec2 m_Acceleration;
    float m_SecondsPerSwitch = 0.f;
    float m_SpawnTime = 0.f;
    float m_lifeTimeInSeconds = 0.f;
    float m_LastBounce = 0.f;
};
