#pragma once

#include "ui/buttons/Clickable3DObject.h"

class AttributeLineBlockRow;

/// A panel with the player's level and skill points over rows of attribute blocks.
class StatsOverlay : public engine::Component {
public:
    static void Describe(engine::Description<StatsOverlay>& type);

    void Initialize();
    void UpdateAllItemMaterials();
    void SetExperienceValues() {}

    static inline engine::Handle<StatsOverlay> mSelf;

private:
    void OnStart() override;

    engine::Handle<engine::TextMesh> m_Level;
    engine::Handle<engine::TextMesh> m_ExperienceCurrent;
    engine::Handle<engine::TextMesh> m_AttributePoints;
    engine::Handle<Clickable3DObject> m_ResetPoints;  ///< Leads to the add-ins, where the reset is.

    std::vector<engine::Handle<AttributeLineBlockRow>> m_AttributeLineBlockRows;
};
