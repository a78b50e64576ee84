#pragma once

#include <initializer_list>

#include "core/shared/EnumArray.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

class HoldableButton;

/// The button of one of the hub's tabs.
class InventoryButton : public engine::Component {
public:
    enum class ButtonType { Mission, Skills, Addins, Graphics, Options, Controls, Leaderboard };

    static void Describe(engine::Description<InventoryButton>& type);

    /// Hides those for good, and closes up the row toward its start.
    static void HideExcludedButtons(std::initializer_list<ButtonType> buttonsToHide);

    static inline EnumArray<ButtonType, engine::Handle<InventoryButton>, 7> mInventoryButtons{};

    engine::Event<InventoryButton&> OnMousePressed;

    ButtonType m_ButtonType = ButtonType::Mission;
    engine::Handle<HoldableButton> m_HoldableButton;

private:
    void OnCreate() override;

    engine::Vec3 m_InitialPosition;
};
