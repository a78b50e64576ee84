#pragma once

#include "engine/gui/GuiStyle.h"

/// The immediate-mode GUI, for OnGui, which runs once a frame. Its origin is the top left of the logical screen, with y
/// down. Matrix, colour, depth and the enabled flag are reset before each component's turn.
namespace engine::Gui {

/// Scales and moves what follows. Letters and borders keep their proportions under an uneven scale.
Mat4 Matrix();
void SetMatrix(const Mat4& matrix);
void ScaleAroundPivot(Vec2 scale, Vec2 pivot);
/// Multiplies all that follows.
Color GetColor();
void SetColor(Color color);
/// A lower depth is drawn on top.
void SetDepth(int depth);
/// Disabled buttons are dimmed and do not react.
void SetEnabled(bool enabled);

void Box(Rect rect, std::string_view text, const GuiStyle& style);
void Box(Rect rect, const GuiContent& content, const GuiStyle& style);
inline void Label(Rect rect, std::string_view text, const GuiStyle& style) {
    Box(rect, text, style);
}
/// True in the frame in which a press that began on it ends on it. Of overlapping buttons the first gets the press.
bool Button(Rect rect, std::string_view text, const GuiStyle& style);
bool Button(Rect rect, const GuiContent& content, const GuiStyle& style);

enum class ScaleMode { Stretch, Fit, Crop };
/// Draws nothing for a null texture.
void DrawTexture(Rect rect, const Ref<Texture>& texture, ScaleMode mode = ScaleMode::Stretch);
void Fill(Rect rect, Color color);

/// Takes the typed characters for as long as it is drawn; of several, the one last pressed does.
void TextField(Rect rect, std::string& text, int maxLength, const GuiStyle& style);

/// Shows through `frame` the part of `content` that starts `scroll` from its corner, and gives the scroll after the
/// player's dragging. What is drawn until EndScrollView is in the coordinates of `content`. They do not nest.
Vec2 BeginScrollView(Rect frame, Vec2 scroll, Rect content);
void EndScrollView();

/// The size that a text needs, with the style's padding, under the present matrix. Works outside OnGui too.
Vec2 Measure(std::string_view text, const GuiStyle& style);
/// The same for the height of a text that wraps at `width`.
float MeasureHeight(std::string_view text, const GuiStyle& style, float width);

}  // namespace engine::Gui
