#pragma once

#include "ui/buttons/Clickable3DObject.h"
#include "ui/buttons/ScrollBarButton.h"

/// A slider: a bar with a knob under it, and perhaps an arrow at each end. Its percentage runs from 0 at the top or
/// the left to 1. A screen calls Initialize whenever it shows the bar, and then positions the knob.
class ScrollBar : public engine::Component {
public:
    enum class ScrollDirection { Vertical, Horizontal };

    static void Describe(engine::Description<ScrollBar>& type);

    /// Raised with the percentage on every frame of a drag and by every positioning call.
    engine::Event<ScrollBar&, ScrollBarButton&, float> OnScroll;
    /// An arrow was clicked; true for the top or left one.
    engine::Event<ScrollBar&, bool> OnNext;

    /// Measures the knob's travel and puts the knob at its start.
    void Initialize();
    void SetXBounds(float left, float right);
    void SetYBounds(float top, float bottom);
    void InitNotches(int totalNotches);
    void SetCameraForTag(const std::string& camerTag);

    void SetPositionForCount(float amount, float max);
    void SetPositionForPercentage(float percentage);
    void IncrementUp(float max);
    void IncrementDown(float max);
    void ResetScrollButton();
    void PositionToMouse();

    float CurrentPercentage() const;
    int GetCountForPosition(float max) const;
    bool IsMouseInBounds() const;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    bool IsHorizontal() const { return m_ScrollDirection == ScrollDirection::Horizontal; }
    /// The world axis along which the knob moves.
    int Axis() const { return IsHorizontal() ? 0 : 1; }
    float ArrowInset(const Clickable3DObject* arrow) const;
    void SetTravel(int axis, float low, float high, float start);
    void PlaceKnob(int axis, float coordinate);
    void ScrollTo(float coordinate);

    ScrollDirection m_ScrollDirection = ScrollDirection::Vertical;
    engine::Handle<engine::Renderer> m_NotchPrefab;
    int m_MaxNotches = 0;
    engine::Handle<Clickable3DObject> m_UpArrow;
    engine::Handle<Clickable3DObject> m_DownArrow;
    std::string m_CameraTag;

    engine::Handle<ScrollBarButton> m_ScrollBarButton;
    engine::Handle<engine::Camera> m_Camera;
    std::vector<engine::Handle<engine::Renderer>> m_Notches;
    engine::Bounds m_ScrollableBounds;                               ///< Where a press starts a drag.
    float m_Top = 0.f, m_Bottom = 0.f, m_Left = 0.f, m_Right = 0.f;  ///< The ends of the knob's travel.
    float m_scrollHeight = 0.f;                                      ///< The length of that travel.
    bool m_InitCalled = false;
    bool m_Dragging = false;
};
