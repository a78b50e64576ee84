/*
 * Polls the mouse button and sends one message per change, so OnMouseDown comes once here and not
 * on every held frame, as it does from Clickable2DObject.
 */
#include "ui/flat/GUIInputListener.h"

#include "engine/input/Input.h"
#include "engine/scene/Description.h"
#include "ui/flat/Clickable2DObject.h"

using namespace engine;

ENGINE_COMPONENT(GUIInputListener);

void GUIInputListener::OnFrame() {
    if (!Input::WasMousePressed() && !Input::WasMouseReleased()) return;
    if (GuiElement* element = Clickable2DObject::FindElementUnderMouse())
        element->Owner().SendMessage(Input::WasMousePressed() ? "OnMouseDown" : "OnMouseUp");
}
