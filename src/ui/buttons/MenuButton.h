#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

/// Turns the "OnMouseUp" message of its object into an event.
class MenuButton : public engine::Component {
public:
    static void Describe(engine::Description<MenuButton>& type);

    engine::Event<MenuButton&> ButtonClicked;

private:
    void OnMouseUp() { ButtonClicked.Raise(*this); }
};
