#pragma once

#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"

namespace engine {
class TextMesh;
}

/// The skills tab of the hub. It asks for a ship, and then shows a tile for each of that ship's categories.
class SkillTreeOverlay : public engine::Component {
public:
    static void Describe(engine::Description<SkillTreeOverlay>& type);

    void ShowShipSelection();
    void ShowCategories(ShipType selectedShipType);

    static inline engine::Handle<SkillTreeOverlay> mSelf;
    /// The ship whose skills are shown, which need not be the one flown.
    static inline ShipType mSelectedShipType = ShipType::Assault;
    static inline SkillCategory mSelectedCategory = SkillCategory::Perks;

private:
    void OnCreate() override { mSelf = this; }
    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<engine::TextMesh> m_TextMesh_Instructions;
};
