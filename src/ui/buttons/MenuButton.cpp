/*
 * Registers OnMouseUp by name, so that a message can reach it.
 */
#include "ui/buttons/MenuButton.h"

#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(MenuButton);

void MenuButton::Describe(Description<MenuButton>& type) {
    type.Method("OnMouseUp", &MenuButton::OnMouseUp);
}
