#pragma once

#include "engine/scene/Component.h"
#include "player/ShipType.h"

class AtlasSprite;

/// Shows whose skill tree is open, and leads back to the choice of ship.
class SkillTreeShipExitButton : public engine::Component {
public:
    static void Describe(engine::Description<SkillTreeShipExitButton>& type);

    /// Both do nothing without a button.
    static void Show(ShipType shipType);
    static void Hide();

    static inline engine::Handle<SkillTreeShipExitButton> mSelf;

private:
    void OnCreate() override;

    engine::Handle<AtlasSprite> m_AtlasSprite;
};
