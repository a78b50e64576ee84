#pragma once

#include "engine/gui/GuiStyle.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace engine {

/// A flat picture or text on the screen. Its object's x and y are a share of the screen, from the bottom left, and
/// its z says which element lies on top.
class GuiElement : public Component {
public:
    static void Describe(Description<GuiElement>& type);

    /// In logical pixels, from the bottom left.
    Rect ScreenRect() const;
    bool HitTest(Vec2 screenPoint) const { return ScreenRect().Contains(screenPoint); }

    Rect m_PixelInset;  ///< From the object's place on the screen.
    GuiContent m_Content;
    GuiStyle m_Style;

private:
    void OnGui() override;
};

/// On a camera: lets the flat elements of the camera's layers be hit.
class GuiLayer : public Component {
public:
    static void Describe(Description<GuiLayer>& type);

    /// The topmost running element at that point, or null.
    GuiElement* HitTest(Vec2 screenPoint) const;
};

}  // namespace engine
