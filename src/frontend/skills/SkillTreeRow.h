#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"

namespace engine {
class TextMesh;
}

class Clickable3DObject;

/// One skill on the details panel, and the rules of all skills: their limits and costs (SkillTable.cpp) and their
/// texts (SkillTexts.cpp). For a value that is no skill the numbers are 0.
class SkillTreeRow : public engine::Component {
public:
    static void Describe(engine::Description<SkillTreeRow>& type);

    /// The units at which a skill gives its full bonus.
    static int GetSkillMaxUpgradeBase(SkillType type, ShipType shipType);
    /// The most units that can be bought without cap extensions.
    static int GetSkillMaxUpgradeExtended(SkillType type, ShipType shipType);
    /// The most cap extensions that can be bought.
    static int GetSkillCapacityMaxUpgrade(SkillType type, ShipType shipType);
    /// Skill points for one unit.
    static int GetSkillUpgradeCost(SkillType type, ShipType shipType);
    static int DefaultUnits(SkillType) { return 0; }

    /// The share of a bonus that the live record's units give: all of it at the base maximum, and more beyond.
    static float GetCurrentOffsetValue(SkillType type, ShipType shipType, float totalSumOfAllUnits,
                                       int tempUpgrades = 0);
    /// Whether the skill's prerequisite has units, bought or chosen on the open panel.
    static bool GetParentSkillEnabled(SkillType type, ShipType shipType);
    /// The units chosen on the open panel and not applied yet.
    static int GetTempPointsByType(SkillType type);

    /// The caption.
    static std::string GetSkillDescription(SkillType type);
    /// What the skill does, and the figures that follow that in the information dialog.
    static std::string GetSkillDetails(SkillType type, ShipType shipType);
    static std::string GetSkillDetailValues(SkillType type, ShipType shipType);
    /// What the skill will give with this row's chosen units.
    std::string GetSkillDetailCurrentValue(SkillType type, ShipType shipType) const;

    /// The live record's points, less those that the open panel has tied up.
    static int RemainingAttributePoints();
    static int RemainingCapacityPoints();

    void Show(engine::Vec3 position, SkillType type);
    /// Discards this row's choices, and the totals of all rows.
    void Hide();
    void ApplyTempUpgrades();
    void UpdateCaptions();
    void UpdateUpgradeButton();

    /// The units and their ceiling, each with what is chosen on this row.
    int CurrentAndTempUpgrades() const;
    int MaxAdjusted() const;

    static inline int mAllTempAttributePointsUsed = 0;
    static inline int mAllTempCapacityPointsUsed = 0;

    SkillType m_TileType = SkillType::LastEnum;
    int m_TempUpgrades = 0;  ///< Chosen and not applied yet.
    int m_TempUpgrades_MaxCap = 0;
    engine::Handle<Clickable3DObject> m_Button_Upgrade;
    engine::Handle<Clickable3DObject> m_Button_MaxUpgrade;
    engine::Handle<Clickable3DObject> m_Button_Info;

private:
    void OnCreate() override;

    /// False for a row that has never been shown, and without a live record.
    bool HasSkill() const;
    int CapExtensions() const;
    void m_Button_Upgrade_OnMouseUp();
    void m_Button_MaxUpgrade_OnMouseUp();

    engine::Handle<engine::TextMesh> m_TextMesh_Description;
    engine::Handle<engine::TextMesh> m_TextMesh_Detail;
    engine::Handle<engine::TextMesh> m_TextMesh_Current;
    engine::Handle<engine::TextMesh> m_TextMesh_CurrentMax;
    engine::Handle<engine::TextMesh> m_TextMesh_Cost;
    engine::Handle<engine::TextMesh> m_TextMesh_MaxCost;

    engine::Handle<engine::Object> m_MaxUpgradeRoot;  ///< The parent of its button.
};
