#pragma once

#include "engine/gui/GuiElement.h"
#include "engine/render/Camera.h"
#include "engine/scene/Event.h"

/// Sends the pointer messages to whichever flat element lies under the mouse, and raises them as its own events. One
/// serves a whole scene.
class Clickable2DObject : public engine::Component {
public:
    engine::Event<Clickable2DObject&> OnMouseOver, OnMousePressed, OnMouseDown, OnMouseUp;

    static engine::GuiElement* FindGUIElement(const engine::Camera& camera, engine::Vec2 mousePosition);
    /// Through the first camera.
    static engine::GuiElement* FindElementUnderMouse();

private:
    void OnFrame() override;

    bool m_Pressed = false;
};
