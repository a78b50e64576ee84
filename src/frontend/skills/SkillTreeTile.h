#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"

namespace engine {
class TextMesh;
}

class AtlasSprite;

/// The tile of one category on the skill tree screen. Light sweeps over it while something in it can be bought, and a
/// tap opens the details panel.
class SkillTreeTile : public engine::Component {
public:
    using TileType = ::SkillType;
    using SkillCategory = ::SkillCategory;

    static void Describe(engine::Description<SkillTreeTile>& type);

    static std::span<const TileType> GetTypesForCategory(SkillCategory category);
    /// "Undefined" for a value that is no category.
    static std::string_view GetHeadingForCategory(SkillCategory category);
    /// Whether the selected ship has a skill here whose prerequisite is met and whose cost can be paid.
    static bool AreAnyUpgradesAffordableForCategory(SkillCategory category);

    /// `lightSweepOffset` is the delay of the last tile that sweeps. This one adds to it if it sweeps too.
    void ShowCategory(SkillCategory category, engine::Vec3 position, float& lightSweepOffset);
    void Show(TileType type, engine::Vec3 position);
    void Hide() { Owner().SetActive(false); }
    void UpdateCaption();

    TileType m_TileType = TileType::LastEnum;  ///< LastEnum while it shows a category.
    SkillCategory m_SkillCategory = SkillCategory::PrimaryWeapon;

private:
    void OnCreate() override;

    void m_Clickable3DObject_OnMouseUp();

    engine::Handle<engine::TextMesh> m_TextMesh_AvailableUpgrades;
    engine::Handle<engine::TextMesh> m_TextMesh_Heading;

    engine::Handle<AtlasSprite> m_AtlasSprite;
};
