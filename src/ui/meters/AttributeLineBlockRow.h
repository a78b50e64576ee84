#pragma once

#include "engine/scene/Component.h"

class AttributeLineBlock;
class AttributeLineBlock_Button;

/// An attribute as a row of blocks, with a minus and a plus after it.
class AttributeLineBlockRow : public engine::Component {
public:
    enum class AttributeType { Health, Shields, Fortune, Barter, Gunners, Armor, SuperCharger };

    static void Describe(engine::Description<AttributeLineBlockRow>& type);

    static int DefaultItems(AttributeType type);
    /// Also the length of the HUD's meters.
    static int MaxItems(AttributeType type);

    void Initialize() { m_TempAttributes = 0; }
    void UpdateItemMaterials() {}
    void SetMaterialsForFilledCount(int filledCount);

    AttributeType m_AttributeType = AttributeType::Health;

private:
    void OnCreate() override;

    engine::Handle<AttributeLineBlock> m_Prefab;
    engine::Handle<AttributeLineBlock_Button> m_ButtonPrefab;
    bool m_DoubleRows = false;

    std::vector<engine::Handle<AttributeLineBlock>> m_Items;
    engine::Handle<AttributeLineBlock_Button> m_ButtonDecrease;
    engine::Handle<AttributeLineBlock_Button> m_ButtonIncrease;
    int m_TempAttributes = 0;  ///< Added but not yet committed.
};
