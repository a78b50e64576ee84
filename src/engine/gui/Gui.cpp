/*
 * Turns each call into pictures and texts on the current GuiCanvas, and answers at once with what
 * the player did to the element. A logical rect goes through ToScreen, which applies the pen's
 * scroll and matrix; drawing and hit tests then work in screen coordinates. No object stands for a
 * button or a field: presses, focus and drags live in the canvas's Interaction and are matched by
 * comparing rects, so an element has to keep its rect from frame to frame while it is pressed or
 * focused. GuiCanvas::RunPass clears that state after the pass.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/gui/GuiCanvas.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"

namespace engine::Gui {
namespace {

constexpr Rect kWholePicture{0.f, 0.f, 1.f, 1.f};
constexpr float kDisabledAlpha = 0.45f;
/// Pixels that a press may wander in a scroll view and still be a click.
constexpr float kClickSlack = 10.f;
constexpr float kPixelsPerWheelNotch = 48.f;
constexpr float kScrollBarWidth = 5.f;
constexpr Color kScrollBarColor{0.35f, 0.85f, 1.f, 0.7f};

enum class State { Normal, Hover, Active };

/// Outside a pass, elements go to a canvas that nobody draws.
GuiCanvas& Canvas() {
    static GuiCanvas unseen;
    return GuiCanvas::Current() ? *GuiCanvas::Current() : unseen;
}

GuiCanvas::Pen& Pen() {
    return Canvas().m_Pen;
}

Vec2 Scale() {
    // Only the diagonal is read, so a rotation in the matrix would not reach the sizes.
    return {Pen().matrix[0].x, Pen().matrix[1].y};
}

/// For what must keep its proportions.
float EvenScale() {
    return std::min(Scale().x, Scale().y);
}

Rect ToScreen(Rect rect) {
    // The scroll is added before the matrix, so it is in logical units and scales with the
    // content.
    const Vec3 corner = TransformPoint(Pen().matrix, Vec3(Vec2(rect.x, rect.y) + Pen().scroll, 0.f));
    return {corner.x, corner.y, rect.width * Scale().x, rect.height * Scale().y};
}

Color Inked(Color color) {
    return color * Pen().color * kWhite.WithAlpha(Pen().enabled ? 1.f : kDisabledAlpha);
}

bool IsPointedAt(Rect area) {
    // The mouse counts y from the bottom and the GUI from the top: on a screen 720 high, a mouse
    // at 700 is at 20 here. The clip is tested as well, so that a button scrolled out of view does
    // not react.
    const Vec2 pointer(Input::MousePosition().x, Screen::Size().y - Input::MousePosition().y);
    return Pen().enabled && area.Contains(pointer) && (!Pen().clip || Pen().clip->Contains(pointer));
}

GuiStyle::Look LookOf(const GuiStyle& style, State state) {
    GuiStyle::Look look = style.normal;
    const auto overlay = [&look](const GuiStyle::Look& over) {
        if (over.background) look.background = over.background;
        if (over.backgroundColor) look.backgroundColor = over.backgroundColor;
        if (over.textColor) look.textColor = over.textColor;
    };
    // An active element gets the hover look first, so the active style needs to name only what
    // differs from it.
    if (state != State::Normal) overlay(style.hover);
    if (state == State::Active) overlay(style.active);
    return look;
}

/// In nine pieces, of which the corners keep their size.
void DrawBackground(Rect area, const GuiStyle::Look& look, const GuiStyle& style) {
    if (!look.background && !look.backgroundColor) return;
    const Color color = Inked(look.backgroundColor.value_or(kWhite));
    if (!look.background || style.border == Vec4())
        return Canvas().AddPicture(area, look.background, kWholePicture, color);

    const Vec4& border = style.border;
    // Borders shrink when they would overlap: left and right borders of 20 each in an area 30 wide
    // limit the scale to 30 / 40 = 0.75. The lower bound of 1 avoids a division by zero.
    const float scale = std::min({style.borderScale * EvenScale(), area.width / std::max(border.x + border.y, 1.f),
                                  area.height / std::max(border.z + border.w, 1.f)});
    const Vec2 pixels(look.background->Width(), look.background->Height());
    // The cuts on the screen use the scaled border and those in the texture the unscaled one,
    // which is in texture pixels. A border holds left, right, top and bottom, in that order.
    const float x[] = {area.x, area.x + border.x * scale, area.XMax() - border.y * scale, area.XMax()};
    const float y[] = {area.y, area.y + border.z * scale, area.YMax() - border.w * scale, area.YMax()};
    const float u[] = {0.f, border.x / pixels.x, 1.f - border.y / pixels.x, 1.f};
    const float v[] = {0.f, border.z / pixels.y, 1.f - border.w / pixels.y, 1.f};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Canvas().AddPicture({x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]}, look.background,
                                {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]}, color);
}

Rect WithoutPadding(Rect area, const GuiStyle& style) {
    // Padding is ordered left, right, top, bottom, hence x twice and then y twice.
    const Vec4 padding = style.padding * Vec4(Scale().x, Scale().x, Scale().y, Scale().y);
    return {area.x + padding.x, area.y + padding.z, area.width - padding.x - padding.y,
            area.height - padding.z - padding.w};
}

TextLayout::Options LayoutOptions(const GuiStyle& style, float wrapPixels, float linePixels) {
    // The layout measures in line sizes, so 300 pixels at a size of 20 wrap at 15. A width of 0
    // stands for no wrapping.
    return {style.bold, AlignmentOf(style.alignment), wrapPixels / linePixels, style.lineSpacing, style.letterSpacing};
}

/// Gives the box that the text fills.
Rect DrawText(Rect room, std::string_view characters, const GuiStyle& style, Color color) {
    constexpr float kShrinkStep = 0.92f;
    constexpr int kMostShrinkSteps = 8;
    const Vec2 roomSize(room.width, room.height);
    float size = style.fontSize * EvenScale();
    // An empty text still has the height of a line, which gives the caret of an empty text field
    // its height.
    Vec2 extent(0.f, size);
    GuiCanvas::Text* text = characters.empty() ? nullptr : &Canvas().AddText(Inked(color));
    if (text) {
        // A wrapped text that is too high gets smaller letters and longer lines.
        for (int step = 0; step <= kMostShrinkSteps; ++step) {
            // Each step needs a new arrangement, because smaller letters break the lines
            // elsewhere. Eight steps go down to about 0.51 of the size, so 20 becomes 10.3 at the
            // least; FittedSize deals with what is still too large.
            if (step > 0) size *= kShrinkStep;
            text->layout.Arrange(characters, LayoutOptions(style, style.wordWrap ? room.width : 0.f, size));
            if (!style.wordWrap || !style.shrinkToFit || text->layout.Size().y * size <= room.height + 0.5f) break;
        }
        if (style.shrinkToFit) size = text->layout.FittedSize(size, roomSize);
        extent = text->layout.Size() * size;
    }
    // The spare room is shared out by the anchor: a text of 60 in a room of 100 starts at 20 for
    // an anchor of 0.5. For a text that is too large the spare room is negative, and it sticks out
    // by the same rule.
    const Vec2 corner = Vec2(room.x, room.y) + (roomSize - extent) * AnchorPoint(style.alignment);
    if (text) {
        text->characters = characters;
        text->corner = corner;
        text->size = size;
        text->shadow = style.shadowColor;
    }
    return {corner.x, corner.y, extent.x, extent.y};
}

void DrawPicture(Rect area, const Ref<Texture>& texture, ScaleMode mode) {
    Rect uv = kWholePicture;
    if (mode != ScaleMode::Stretch) {
        const Vec2 room(area.width, area.height), pixels(texture->Width(), texture->Height());
        const Vec2 fit = room / pixels;
        // Fit shrinks the area and Crop shrinks the part of the picture. For a square picture of
        // 100 in a room of 200 by 100, Fit draws 100 by 100 in the middle, while Crop fills the
        // room with the middle half of the picture's height.
        if (mode == ScaleMode::Fit) {
            const Vec2 size = pixels * std::min(fit.x, fit.y), corner = area.Center() - size / 2.f;
            area = {corner.x, corner.y, size.x, size.y};
        } else {
            const Vec2 shown = fit / std::max(fit.x, fit.y);
            uv = {(1.f - shown.x) / 2.f, (1.f - shown.y) / 2.f, shown.x, shown.y};
        }
    }
    Canvas().AddPicture(area, texture, uv, Inked(kWhite));
}

/// An image stands to the left of a text, and alone fills the element. Gives the box that the text fills.
Rect DrawElement(Rect area, std::string_view text, const Ref<Texture>& image, const GuiStyle& style, State state) {
    // The unseen canvas is never emptied by a pass, so elements added to it would pile up.
    if (!GuiCanvas::Current()) return area;
    const GuiStyle::Look look = LookOf(style, state);
    DrawBackground(area, look, style);
    Rect room = WithoutPadding(area, style);
    if (image) {
        // Beside a text the image gets a square as high as the room, but no more than half its
        // width.
        const float width = text.empty() ? room.width : std::min(room.height, room.width / 2.f);
        DrawPicture({room.x, room.y, width, room.height}, image, ScaleMode::Fit);
        room = {room.x + width, room.y, room.width - width, room.height};
    }
    return DrawText(room, text, style, look.textColor.value_or(kWhite));
}

bool RunButton(Rect rect, std::string_view text, const Ref<Texture>& image, const GuiStyle& style) {
    const Rect area = ToScreen(rect);
    const bool pointedAt = IsPointedAt(area);
    std::optional<Rect>& pressed = Canvas().m_Interaction.pressedButton;
    // The press is remembered until the mouse is up, and only if no earlier button took it. A
    // pointer that leaves and comes back can therefore still click, while one pressed elsewhere
    // and dragged here cannot.
    if (pointedAt && Input::WasMousePressed() && !pressed) pressed = rect;
    const bool held = pointedAt && pressed == rect;
    const bool hovered = pointedAt && !Input::IsMouseHeld() && !Input::IsMultiTouch();
    DrawElement(area, text, image, style, held ? State::Active : hovered ? State::Hover : State::Normal);
    if (!held || !Input::WasMouseReleased()) return false;
    pressed.reset();
    return true;
}

bool IsFollowingByte(char byte) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xc0) == 0x80;
}

void TakeTypedCharacters(std::string& text, int maxLength) {
    for (const std::string& typed : Input::TypedCharacters()) {
        // Removes a whole character, the following bytes first and then the leading one. The limit
        // below counts characters too: "é" takes two bytes, of which one is a following byte, and
        // counts as one.
        if (typed == "\b") {
            while (!text.empty() && IsFollowingByte(text.back())) text.pop_back();
            if (!text.empty()) text.pop_back();
        } else if (typed != "\r" && std::ssize(text) - std::ranges::count_if(text, IsFollowingByte) < maxLength) {
            text += typed;
        }
    }
}

/// How far the player has moved the view's content in this frame, in pixels.
Vec2 ScrollInput(Rect area) {
    GuiCanvas::Interaction& interaction = Canvas().m_Interaction;
    const bool pointedAt = IsPointedAt(area);
    // The frame of the press only marks the start; later frames measure from the pointer that
    // RunPass stored. The drag goes on outside the area until the mouse is up.
    if (pointedAt && Input::WasMousePressed()) {
        interaction.draggedView = area;
        interaction.dragDistance = 0.f;
    } else if (interaction.draggedView == area) {
        const Vec2 moved = Input::MousePosition() - interaction.lastPointer;
        // Adds up the path and not the distance from the start, so moving back does not make it a
        // click again.
        interaction.dragDistance += Length(moved);
        // BeginScrollView gets here before the buttons inside are drawn, so they already find
        // their press gone.
        if (interaction.dragDistance > kClickSlack) interaction.pressedButton.reset();
        return {moved.x, -moved.y};
    }
    return {0.f, pointedAt ? Input::MouseScroll() * kPixelsPerWheelNotch : 0.f};
}

Vec2 MeasureWrapped(std::string_view text, const GuiStyle& style, float wrapPixels) {
    static TextLayout layout;
    const float size = style.fontSize * EvenScale();
    layout.Arrange(text, LayoutOptions(style, wrapPixels, size));
    // Laid out in pixels and given back in logical units: at a scale of 2, letters of 20 are
    // arranged at 40, and a width of 80 pixels returns as 40. The padding is logical already.
    return layout.Size() * size / Scale() + Vec2(style.padding.x + style.padding.y, style.padding.z + style.padding.w);
}

}  // namespace

Mat4 Matrix() {
    return Pen().matrix;
}

void SetMatrix(const Mat4& matrix) {
    Pen().matrix = matrix;
}

void ScaleAroundPivot(Vec2 scale, Vec2 pivot) {
    // The offset holds the pivot still: a pivot at 100 scaled by 2 moves by -100, and 2 * 100 -
    // 100 is 100 again. The new scale stands on the left, so it applies after the present matrix
    // and the pivot is not transformed by that matrix.
    SetMatrix(Compose(Vec3(pivot - pivot * scale, 0.f), Quat(), Vec3(scale, 1.f)) * Matrix());
}

Color GetColor() {
    return Pen().color;
}

void SetColor(Color color) {
    Pen().color = color;
}

void SetDepth(int depth) {
    Pen().depth = depth;
}

void SetEnabled(bool enabled) {
    Pen().enabled = enabled;
}

void Box(Rect rect, std::string_view text, const GuiStyle& style) {
    DrawElement(ToScreen(rect), text, nullptr, style, State::Normal);
}

void Box(Rect rect, const GuiContent& content, const GuiStyle& style) {
    DrawElement(ToScreen(rect), content.text, content.image, style, State::Normal);
}

bool Button(Rect rect, std::string_view text, const GuiStyle& style) {
    return RunButton(rect, text, nullptr, style);
}

bool Button(Rect rect, const GuiContent& content, const GuiStyle& style) {
    return RunButton(rect, content.text, content.image, style);
}

void DrawTexture(Rect rect, const Ref<Texture>& texture, ScaleMode mode) {
    if (texture && GuiCanvas::Current()) DrawPicture(ToScreen(rect), texture, mode);
}

void Fill(Rect rect, Color color) {
    if (GuiCanvas::Current()) Canvas().AddPicture(ToScreen(rect), nullptr, kWholePicture, Inked(color));
}

void TextField(Rect rect, std::string& text, int maxLength, const GuiStyle& style) {
    if (!GuiCanvas::Current()) return;
    const Rect area = ToScreen(rect);
    GuiCanvas::Interaction& interaction = Canvas().m_Interaction;
    // Without a focused field the first one drawn takes the focus, so typing works before any
    // press.
    if (!interaction.focusedField || (IsPointedAt(area) && Input::WasMousePressed())) {
        interaction.focusedField = rect;
        Input::StartTextEntry();
    }
    const bool focused = interaction.focusedField == rect;
    if (focused) {
        // RunPass ends the text entry after a pass in which this was not set.
        interaction.focusWasDrawn = true;
        // Taken before drawing, so that a character shows in the frame in which it is typed.
        TakeTypedCharacters(text, maxLength);
    }
    const Rect written = DrawElement(area, text, nullptr, style, focused ? State::Active : State::Normal);
    // The caret is on for the first half of each second.
    if (focused && Repeat(Time::Now(), 1.f) < 0.5f)
        Canvas().AddPicture({written.XMax() + 1.f, written.y, 2.f, written.height}, nullptr, kWholePicture,
                            Inked(style.normal.textColor.value_or(kWhite)));
}

Vec2 BeginScrollView(Rect frame, Vec2 scroll, Rect content) {
    const Rect area = ToScreen(frame);
    // Content 500 high in a frame of 300 hides 200, so the scroll stays in 0..200; content smaller
    // than the frame cannot scroll.
    const Vec2 hidden = glm::max(Vec2(content.width - frame.width, content.height - frame.height), 0.f);
    // Subtracted because content that is pulled up shows what lies further down: 50 pixels upward
    // at a scale of 2 add 25.
    scroll = glm::clamp(scroll - ScrollInput(area) / Scale(), Vec2(), hidden);
    if (hidden.y > 0.f) {
        const float share = frame.height / content.height;
        // The bar goes one depth nearer to lie above the content, and is drawn before the clip and
        // the scroll are set, so it stays in the frame's coordinates. With 300 of 500 shown it is
        // 180 high, and at the full scroll of 200 it starts at 120 and ends at the bottom edge.
        --Pen().depth;
        Fill({frame.XMax() - kScrollBarWidth, frame.y + scroll.y * share, kScrollBarWidth, frame.height * share},
             kScrollBarColor);
        ++Pen().depth;
    }
    Pen().clip = area;
    // Puts the corner of the content on the corner of the frame, less what is scrolled away.
    Pen().scroll = Vec2(frame.x - content.x, frame.y - content.y) - scroll;
    return scroll;
}

void EndScrollView() {
    // Cleared and not put back to an earlier value, which is why views cannot nest.
    Pen().clip.reset();
    Pen().scroll = Vec2();
}

Vec2 Measure(std::string_view text, const GuiStyle& style) {
    return MeasureWrapped(text, style, 0.f);
}

float MeasureHeight(std::string_view text, const GuiStyle& style, float width) {
    // The text wraps inside the padding, so that is taken off the width first; the height comes
    // back with its own padding added.
    return MeasureWrapped(text, style, (width - style.padding.x - style.padding.y) * Scale().x).y;
}

}  // namespace engine::Gui
