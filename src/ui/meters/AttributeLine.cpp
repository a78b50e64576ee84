/*
 * Builds a line of segments from a prefab and gives each one its state. OnCreate lays the segments
 * out, spaced by the size of the prefab's background. SetMaterialsForFilledCount then splits the
 * line by index into consecutive ranges, using the free count, the bought count and the player's
 * unspent points.
 */
#include "ui/meters/AttributeLine.h"

#include "core/records/PlayerInfo.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "ui/meters/AttributeLineItem.h"
#include "ui/meters/MeterLayout.h"

using namespace engine;

ENGINE_COMPONENT(AttributeLine);

void AttributeLine::Describe(Description<AttributeLine>& type) {
    type.Required("m_Prefab", &AttributeLine::m_Prefab);
    type.Field("m_AttributeType", &AttributeLine::m_AttributeType);
    type.Field("m_DoubleRows", &AttributeLine::m_DoubleRows);
}

int AttributeLine::DefaultItems(AttributeType type) {
    constexpr std::array kFree{5, 3, 0, 0, 3, 0};
    static_assert(kFree.size() == Index(AttributeType::Armor) + 1);
    // A type beyond the table has no free segments.
    return Index(type) < kFree.size() ? kFree[Index(type)] : 0;
}

void AttributeLine::OnCreate() {
    const Vec3 size = m_Prefab->m_Background->WorldBounds().Size();
    m_Items =
        MeterLayout(Owner(), 0.92f).AddRow(*m_Prefab, MaxItems(m_AttributeType), 1.1f * size.x, size.y, m_DoubleRows);
}

void AttributeLine::SetMaterialsForFilledCount(int filledCount) {
    using enum AttributeLineItem::MaterialItem;
    const int free = DefaultItems(m_AttributeType);
    const int owned = free + filledCount;
    const int points = LevelManager::mPlayerInfo ? LevelManager::mPlayerInfo->m_AttributePoints : 0;
    // The first matching range wins. For Health with filledCount 4, no temporary ones and 2
    // points, segments 0 to 4 are Default, 5 to 8 Filled, 9 and 10 Available, and 11 is Empty.
    for (int i = 0; i < std::ssize(m_Items); ++i)
        m_Items[i]->SetMaterial(i < free                       ? Default
                                : i < owned - m_TempAttributes ? Filled
                                : i < owned                    ? Temp
                                : i - owned < points           ? Available
                                                               : Empty);
}
