/*
 * Maps a knob's position along one axis to a fraction from 0 to 1, and back. Initialize measures
 * the bar and sets the travel, so it comes before any positioning. Dragging, percentages and
 * counts all go through ScrollTo, which clamps the knob and raises OnScroll; the knob's position
 * is itself the stored value. The arrows move nothing and just raise OnNext.
 */
#include "ui/buttons/ScrollBar.h"

#include <algorithm>

#include "core/camera/CameraHelper.h"
#include "engine/platform/Log.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ScrollBar);

namespace {

constexpr float arrowGap = 0.025f;
constexpr float kKnobInset = 0.6f;  ///< Of the knob's size, at each end.
/// Added when the knob is placed, so that a count read back with truncation is not one too low.
constexpr float kNudge = 0.001f;

Bounds BoxOf(const Component& widget) {
    const Renderer* renderer = widget.Owner().Get<Renderer>();
    return renderer ? renderer->WorldBounds() : Bounds{widget.Owner().Position()};
}

}  // namespace

void ScrollBar::Describe(Description<ScrollBar>& type) {
    type.Needs<Renderer>();
    type.Field("m_ScrollDirection", &ScrollBar::m_ScrollDirection);
    type.Field("m_NotchPrefab", &ScrollBar::m_NotchPrefab);
    type.Field("m_MaxNotches", &ScrollBar::m_MaxNotches);
    type.Field("m_UpArrow", &ScrollBar::m_UpArrow);
    type.Field("m_DownArrow", &ScrollBar::m_DownArrow);
    type.Field("m_CameraTag", &ScrollBar::m_CameraTag);
}

void ScrollBar::OnCreate() {
    m_ScrollBarButton = Owner().GetInChildren<ScrollBarButton>();
    m_ScrollableBounds = BoxOf(*this);
    // All notches are made here, inactive, so m_MaxNotches limits how many InitNotches can show.
    for (int i = 0; m_NotchPrefab && i < m_MaxNotches; ++i) {
        Object& notch = m_Notches.emplace_back(&Instantiate(*m_NotchPrefab))->Owner();
        notch.SetLayerWithChildren(Owner().Layer());
        notch.SetActive(false);
    }
    if (m_UpArrow) m_UpArrow->OnMouseUp.Add(this, [this] { OnNext.Raise(*this, true); });
    if (m_DownArrow) m_DownArrow->OnMouseUp.Add(this, [this] { OnNext.Raise(*this, false); });
    SetCameraForTag(m_CameraTag);
}

void ScrollBar::OnDisable() {
    // Hidden one by one as separate objects; enabling the bar does not bring them back,
    // InitNotches does.
    for (Renderer* notch : m_Notches)
        if (notch) notch->Owner().SetActive(false);
    m_Dragging = false;
}

void ScrollBar::OnFrame() {
    // Once begun, a drag goes on outside the bar until the mouse is let go.
    m_Dragging = Input::IsMouseHeld() && (m_Dragging || IsMouseInBounds());
    if (!m_Dragging) return;
    if (!m_InitCalled) Log::Debug("intiailize must be called first");
    PositionToMouse();
}

void ScrollBar::SetCameraForTag(const std::string& camerTag) {
    m_CameraTag = camerTag;
    m_Camera = CameraHelper::FindCameraOrFirst(camerTag);
}

float ScrollBar::ArrowInset(const Clickable3DObject* arrow) const {
    return arrow ? BoxOf(*arrow).Size()[Axis()] + arrowGap : 0.f;
}

void ScrollBar::Initialize() {
    m_InitCalled = true;
    m_Dragging = false;
    // A screen may call this before the bar's first activation, or after it has moved the bar.
    m_ScrollBarButton = Owner().GetInChildren<ScrollBarButton>();
    m_ScrollableBounds = BoxOf(*this);
    const float inset = m_ScrollBarButton ? kKnobInset * BoxOf(*m_ScrollBarButton).Size()[Axis()] : 0.f;
    // For a bar from -5 to 5 with a knob 1 long, the inset is 0.6 and the travel runs from -4.4 to
    // 4.4, before the arrows take their part.
    const float low = m_ScrollableBounds.Min()[Axis()] + inset;
    const float high = m_ScrollableBounds.Max()[Axis()] - inset;
    if (IsHorizontal()) {
        SetXBounds(low + ArrowInset(m_UpArrow), high - ArrowInset(m_DownArrow));
    } else {
        // The up arrow sits at the start of the travel: the top here, the left on a horizontal
        // bar.
        SetYBounds(high - ArrowInset(m_UpArrow), low + ArrowInset(m_DownArrow));
    }
}

void ScrollBar::SetXBounds(float left, float right) {
    m_Left = left;
    m_Right = right;
    SetTravel(0, left, right, left);
}

void ScrollBar::SetYBounds(float top, float bottom) {
    m_Top = top;
    m_Bottom = bottom;
    SetTravel(1, bottom, top, top);
}

void ScrollBar::SetTravel(int axis, float low, float high, float start) {
    // The length of the travel on either axis. It turns negative when knob and arrows leave no
    // room, which ScrollTo and CurrentPercentage treat as no travel.
    m_scrollHeight = high - low;
    // Narrows the box to the travel, so a drag cannot begin on an arrow.
    m_ScrollableBounds.center[axis] = (low + high) / 2.f;
    m_ScrollableBounds.extents[axis] = std::abs(m_scrollHeight) / 2.f;
    PlaceKnob(axis, start);
}

void ScrollBar::InitNotches(int totalNotches) {
    if (!IsHorizontal() || !m_ScrollBarButton || totalNotches <= 0) return;
    // Uses the requested total, even if fewer notches exist. A travel of 8 from -4 with 4 notches
    // and a knob 1 wide puts them at -3, -1, 1 and 3.
    const float gap = m_ScrollableBounds.Size().x / static_cast<float>(totalNotches);
    Vec3 place(m_Left + BoxOf(*m_ScrollBarButton).Size().x, Owner().Position().y, m_ScrollableBounds.Min().z - 0.01f);
    for (int i = 0; i < std::min<int>(totalNotches, std::ssize(m_Notches)); ++i, place.x += gap) {
        m_Notches[i]->Owner().SetActive(true);
        m_Notches[i]->Owner().SetPosition(place);
    }
}

// Moves the knob without raising OnScroll, and keeps its other two coordinates.
void ScrollBar::PlaceKnob(int axis, float coordinate) {
    if (!m_ScrollBarButton) return;
    Vec3 position = m_ScrollBarButton->Owner().Position();
    position[axis] = coordinate;
    m_ScrollBarButton->Owner().SetPosition(position);
}

void ScrollBar::ResetScrollButton() {
    PlaceKnob(Axis(), IsHorizontal() ? m_Left : m_Top);
}

void ScrollBar::ScrollTo(float coordinate) {
    if (!m_ScrollBarButton) return;
    // Clamping cannot repair a NaN, so it sends the knob to the start, as does a bar without
    // travel.
    if (m_scrollHeight > 0.f && !std::isnan(coordinate)) {
        PlaceKnob(Axis(), IsHorizontal() ? Clamp(coordinate, m_Left, m_Right) : Clamp(coordinate, m_Bottom, m_Top));
    } else if (m_InitCalled) {
        ResetScrollButton();
    }
    OnScroll.Raise(*this, *m_ScrollBarButton, CurrentPercentage());
}

void ScrollBar::SetPositionForPercentage(float percentage) {
    // With a travel of 3, count 1 of 3 lies at 1.001 and reads back as 1.001, truncated to 1. At
    // the far end ScrollTo clamps the excess away.
    const float distance = Clamp01(percentage) * m_scrollHeight + kNudge;
    ScrollTo(IsHorizontal() ? m_Left + distance : m_Top - distance);
}

void ScrollBar::SetPositionForCount(float amount, float max) {
    // Guards the division; with a max of 0 the knob goes to the start and OnScroll is still
    // raised.
    if (max > 0.f) return SetPositionForPercentage(Clamp(amount, 0.f, max) / max);
    ScrollTo(IsHorizontal() ? m_Left : m_Top);
}

void ScrollBar::IncrementUp(float max) {
    // Up is towards the start, so the count falls; below 0 it is clamped.
    SetPositionForCount(static_cast<float>(GetCountForPosition(max) - 1), max);
}

void ScrollBar::IncrementDown(float max) {
    SetPositionForCount(static_cast<float>(GetCountForPosition(max) + 1), max);
}

void ScrollBar::PositionToMouse() {
    if (!m_Camera) return;
    // ScreenToWorldPoint needs a depth, and the bar's own puts the result on its plane.
    const float depth = m_Camera->WorldToScreenPoint(Owner().Position()).z;
    ScrollTo(m_Camera->ScreenToWorldPoint(Vec3(Input::MousePosition(), depth))[Axis()]);
}

float ScrollBar::CurrentPercentage() const {
    if (!m_ScrollBarButton || m_scrollHeight <= 0.f) return 0.f;
    const Vec3 knob = m_ScrollBarButton->Owner().Position();
    // Measured from the top on a vertical bar: with the top at 4, the knob at 1 and a travel of 6,
    // it is 0.5.
    const float percentage = (IsHorizontal() ? knob.x - m_Left : m_Top - knob.y) / m_scrollHeight;
    // The knob's world position comes back through its parent's scale, a rounding error away from the end.
    return percentage > 0.99999f ? 1.f : percentage < 0.00001f ? 0.f : percentage;
}

int ScrollBar::GetCountForPosition(float max) const {
    // Rounds down, so 2.7 counts as 2. The maximum is reached because CurrentPercentage snaps to
    // exactly 1 at the end.
    return TruncateToInt(CurrentPercentage() * max);
}

bool ScrollBar::IsMouseInBounds() const {
    return m_Camera && m_ScrollableBounds.Intersect(m_Camera->ScreenPointToRay(Input::MousePosition()));
}
