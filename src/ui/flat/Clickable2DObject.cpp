/*
 * Finds the flat element under the mouse each frame and turns the button's state into messages. A
 * click over an element gives OnMousePressed in the first frame, OnMouseDown while held, and
 * OnMouseUp after it, with OnMouseOver ahead of each.
 */
#include "ui/flat/Clickable2DObject.h"

#include "engine/input/Input.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(Clickable2DObject);

GuiElement* Clickable2DObject::FindGUIElement(const Camera& camera, Vec2 mousePosition) {
    const GuiLayer* layer = camera.Owner().Get<GuiLayer>();
    return layer && camera.PixelRect().Contains(mousePosition) ? layer->HitTest(mousePosition) : nullptr;
}

GuiElement* Clickable2DObject::FindElementUnderMouse() {
    return Camera::All().empty() ? nullptr : FindGUIElement(*Camera::All().front(), Input::MousePosition());
}

void Clickable2DObject::OnFrame() {
    GuiElement* element = FindElementUnderMouse();
    // Updated before the early return, so moving off all elements forgets the press, and a release
    // out there reports nothing.
    const bool wasPressed = std::exchange(m_Pressed, element && (Input::WasMousePressed() || Input::IsMouseHeld()));
    if (!element) return;
    const auto report = [&](std::string_view message, Event<Clickable2DObject&>& event) {
        element->Owner().SendMessage(message);
        event.Raise(*this);
    };
    report("OnMouseOver", OnMouseOver);
    if (Input::WasMousePressed()) {
        report("OnMousePressed", OnMousePressed);
    } else if (Input::IsMouseHeld()) {
        report("OnMouseDown", OnMouseDown);
    } else if (wasPressed) {
        report("OnMouseUp", OnMouseUp);
    }
}
