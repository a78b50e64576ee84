/*
 * Files each button under its type on creation, passes its presses on, and closes the row up over
 * hidden buttons. Places are those from creation, so a repeated call does not shift the row
 * further.
 */
#include "frontend/hub/InventoryButton.h"

#include <algorithm>

#include "engine/scene/Description.h"
#include "ui/buttons/HoldableButton.h"

using namespace engine;

ENGINE_COMPONENT(InventoryButton);

void InventoryButton::Describe(Description<InventoryButton>& type) {
    type.Needs<HoldableButton>();
    type.Required("m_ButtonType", &InventoryButton::m_ButtonType);
}

void InventoryButton::OnCreate() {
    mInventoryButtons[m_ButtonType] = this;
    m_InitialPosition = Owner().Position();
    m_HoldableButton = Owner().Get<HoldableButton>();
    m_HoldableButton->OnMousePressed.Add(this, [this] { OnMousePressed.Raise(*this); });
}

void InventoryButton::HideExcludedButtons(std::initializer_list<ButtonType> buttonsToHide) {
    std::vector<Vec3> places;
    std::size_t shown = 0;
    for (InventoryButton* button : mInventoryButtons) {
        if (!button) continue;
        places.push_back(button->m_InitialPosition);
        if (std::ranges::count(buttonsToHide, button->m_ButtonType) > 0) {
            button->Owner().SetActive(false);
        } else {
            // Hiding Mission puts Skills in Mission's place and Addins in that of Skills. The
            // button's own place was added above, so the index stays in range.
            button->Owner().SetPosition(places[shown++]);
        }
    }
}
