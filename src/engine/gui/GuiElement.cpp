/*
 * Puts an element on the logical screen at its object's position, draws it during the GUI pass and
 * finds the one under a point. Both drawing and hit testing start from ScreenRect, so what is hit
 * is what is seen.
 */
#include "engine/gui/GuiElement.h"

#include "engine/gui/Gui.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Description.h"

namespace engine {

ENGINE_COMPONENT(GuiElement);
ENGINE_COMPONENT(GuiLayer);

void GuiElement::Describe(Description<GuiElement>& type) {
    type.Field("m_PixelInset", &GuiElement::m_PixelInset);
    type.Field("m_Content", &GuiElement::m_Content);
    type.Field("m_Style", &GuiElement::m_Style);
}

Rect GuiElement::ScreenRect() const {
    const Vec2 place = Vec2(Owner().Position()) * Screen::Size();
    return {place.x + m_PixelInset.x, place.y + m_PixelInset.y, m_PixelInset.width, m_PixelInset.height};
}

void GuiElement::OnGui() {
    Rect rect = ScreenRect();
    // The GUI counts y from the top: on a screen 600 high, a rectangle from 100 to 150 starts at
    // 450.
    rect.y = Screen::Size().y - rect.YMax();
    // The sign flips so that a higher z draws in front, matching GuiLayer::HitTest.
    Gui::SetDepth(-RoundToInt(Owner().Position().z));
    Gui::DrawTexture(rect, m_Content.image);
    Gui::Box(rect, m_Content.text, m_Style);
}

void GuiLayer::Describe(Description<GuiLayer>& type) {
    type.Needs<Camera>();
}

GuiElement* GuiLayer::HitTest(Vec2 screenPoint) const {
    const LayerMask mask = Owner().Get<Camera>()->Mask();
    GuiElement* top = nullptr;
    for (GuiElement* element : FindAll<GuiElement>()) {
        if (!element->IsRunning() || !mask.Contains(element->Owner().Layer()) || !element->HitTest(screenPoint))
            continue;
        // With equal z, the later one found wins.
        if (!top || element->Owner().Position().z >= top->Owner().Position().z) top = element;
    }
    return top;
}

}  // namespace engine
