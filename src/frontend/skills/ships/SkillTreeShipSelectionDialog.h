#pragma once

#include "engine/scene/Component.h"
#include "player/ShipType.h"

class SkillTreeShipButton;

/// The first page of the skills tab: a button for each ship.
class SkillTreeShipSelectionDialog : public engine::Component {
public:
    static constexpr float padding = 0.5f;

    static void Describe(engine::Description<SkillTreeShipSelectionDialog>& type);

    /// Both do nothing without a dialog.
    static void Show();
    static void Hide();

    static inline engine::Handle<SkillTreeShipSelectionDialog> mSelf;

    PerShip<engine::Handle<SkillTreeShipButton>> m_SkillTreeShipButtons{};

private:
    void OnCreate() override;
    void OnStart() override { AssignPositions(); }

    void AssignPositions();

    engine::Handle<SkillTreeShipButton> m_SkillTreeShipButtonPrefab;
};
