/*
 * Draws debugging labels and boxes over the screen from live input and from the bounds that
 * SpecialWeaponButton shares. Nothing is kept between draws.
 */
#include "devtools/probes/DebugHUD.h"

#include <fmt/core.h>

#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/scene/Description.h"
#include "player/special/SpecialWeaponButton.h"

using namespace engine;

ENGINE_COMPONENT(DebugHUD);

void DebugHUD::Describe(Description<DebugHUD>& type) {
    type.Field("m_SpecialWeaponDebugTexture", &DebugHUD::m_SpecialWeaponDebugTexture);
}

void DebugHUD::OnCreate() {
    mSelf = this;
    m_TextMesh = Owner().Get<TextMesh>();
}

void DebugHUD::OnGui() {
    // The GUI measures y from the top, input and button bounds from the bottom, hence the
    // subtractions from the height. On a screen 600 high, a touch at (200, 100) gets its label at
    // (90, 440).
    const float height = Screen::Size().y;
    const auto label = [height](Vec2 point, float left, float up, const std::string& text) {
        Gui::Label({point.x - left, height - point.y - up, 100.f, 50.f}, text, GuiStyle());
    };
    for (const Touch& touch : Input::Touches())
        label(touch.position, 110.f, 60.f, fmt::format("ID: {}", touch.fingerId));
    if (const Vec2 mouse = Input::MousePosition(); Input::Touches().empty() && Input::IsMouseHeld())
        label(mouse, 20.f, 20.f, fmt::format("({:g},{:g})", mouse.x, mouse.y));
    // The upper edge of a box becomes its GUI top, so Max().y is the one to subtract.
    for (const Bounds& box : SpecialWeaponButton::mSpecialWeaponButtonBounds2D)
        Gui::DrawTexture({box.Min().x, height - box.Max().y, box.Size().x, box.Size().y}, m_SpecialWeaponDebugTexture);
}
