#pragma once

#include <span>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"
#include "frontend/skills/SkillType.h"
#include "player/ShipType.h"

namespace engine {
class AudioClip;
class TextMesh;
}  // namespace engine

class Clickable3DObject;
class SkillTreeRow;
class SkillTreeTile;

/// The panel on which the skills of one category are bought. What is chosen on its rows reaches the player's record
/// only by Apply; every other way out discards it.
class SkillTreeTileDetails : public engine::Component {
public:
    static constexpr float mRowGap = 0.8f;

    static void Describe(engine::Description<SkillTreeTileDetails>& type);

    /// The panel's rows from top to bottom.
    static std::span<const SkillType> GetTypesForCategory(SkillCategory category);
    static int GetMaxUpgradesForCategory(SkillCategory category, ShipType shipType);
    static int GetActiveUpgradesForCategory(SkillCategory category, ShipType shipType);
    static float GetTotalUpgradesPercentage(ShipType shipType);

    /// The row that shows the skill, or null.
    static SkillTreeRow* FindRow(SkillType type);
    // What is chosen on the row of that skill; 0 when no row shows it.
    static int GetTempUpgradesForRow(SkillType type);
    static int GetTempAndCurrentUpgradesForRow(SkillType type);
    static int GetTempMaxCapForRow(SkillType type);
    /// Refreshes everything that a choice on one row can change.
    static void UpdateApplyButtons();

    void Show(SkillTreeTile& tile);
    void Hide();
    void UpdatePointCounts();
    /// Changes the live record, and stores nothing.
    void ApplyUpgrades();

    static inline engine::Handle<SkillTreeTileDetails> mSelf;

    engine::Handle<Clickable3DObject> m_Button_Apply;
    engine::Handle<Clickable3DObject> m_Button_Cancel;
    engine::Handle<engine::Object> m_TilePlaceholder;  ///< Where the first tile of the skill tree goes.
    std::vector<engine::Handle<SkillTreeRow>> m_SkillTreeRows;

private:
    void OnCreate() override;
    void OnDisable() override { HideRows(); }
    void OnFrame() override { EnableApplyButton(); }

    void HideRows();
    void EnableApplyButton();
    void ReturnToTiles();
    void m_Button_Apply_OnMouseUp();
    void m_Button_BuySkillPoints_OnMouseUp();

    engine::Handle<Clickable3DObject> m_Button_BuySkillPoints;
    engine::Handle<engine::TextMesh> m_TextMesh_Heading;
    engine::Handle<engine::TextMesh> m_TextMesh_SkillPointsCount;
    engine::Handle<engine::TextMesh> m_TextMesh_MaxCapPointsCount;
    engine::Handle<SkillTreeRow> m_SkillTreeRowPrefab;
    int m_MaxRows = 7;
    engine::Handle<engine::Object> m_RowAnchor;
    engine::Ref<engine::AudioClip> m_Audio_Open;
    engine::Ref<engine::AudioClip> m_Audio_Close;

    engine::Handle<SkillTreeTile> m_SelectedSkillTreeTile;
};
