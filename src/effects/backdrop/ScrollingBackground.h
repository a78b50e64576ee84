#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A row of panels that slides to the left without end: one that has passed this object goes to the back of the row.
class ScrollingBackground : public engine::Component {
public:
    /// The share of its first speed that the row gains in each second of scene time. A new backdrop sets it to 0.
    static inline float mAcceleration = 0.f;

    static void Describe(engine::Description<ScrollingBackground>& type);

    /// Measures the panels, and lines them up from this object's position.
    void InitializePosition();
    void ResetPosition();

    std::vector<engine::Handle<engine::Object>> m_Panels;

private:
    void OnCreate() override { mAcceleration = 0.f; }
    void OnStart() override { InitializePosition(); }
    void OnFrame() override;

    float RightmostX() const;

    float m_ScrollSpeed = 0.01f;  ///< Units a second.
    std::vector<float> m_PanelWidths;
    bool m_centerOnParentY = true;
    float m_TrimX = 0.f;  ///< By which neighbours overlap.
};
