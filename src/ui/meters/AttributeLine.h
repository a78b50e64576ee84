#pragma once

#include "engine/scene/Component.h"

class AttributeLineItem;

/// An attribute as a row of twelve segments: the free ones, the bought ones, and those that could be bought.
class AttributeLine : public engine::Component {
public:
    enum class AttributeType { Health, Shields, Fortune, Barter, Gunners, Armor };

    static void Describe(engine::Description<AttributeLine>& type);

    /// The blocks that every ship has for free.
    static int DefaultItems(AttributeType type);
    static int MaxItems(AttributeType /*type*/) { return 12; }

    void Initialize() { m_TempAttributes = 0; }
    void UpdateItemMaterials() {}
    void SetMaterialsForFilledCount(int filledCount);

private:
    void OnCreate() override;

    engine::Handle<AttributeLineItem> m_Prefab;
    AttributeType m_AttributeType = AttributeType::Health;
    bool m_DoubleRows = false;

    std::vector<engine::Handle<AttributeLineItem>> m_Items;
    int m_TempAttributes = 0;  ///< Added but not yet committed.
};
