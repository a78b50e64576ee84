/*
 * Builds a row of blocks followed by a minus and a plus button, and colours them by how much of an
 * attribute is owned. OnCreate lays everything out with one MeterLayout, whose position moves on
 * with each piece, so the order of the calls is the order on screen. SetMaterialsForFilledCount
 * later updates the blocks and switches both buttons together.
 */
#include "ui/meters/AttributeLineBlockRow.h"

#include "core/records/PlayerInfo.h"
#include "engine/scene/Description.h"
#include "mission/LevelManager.h"
#include "ui/meters/AttributeLineBlock.h"
#include "ui/meters/AttributeLineBlock_Button.h"
#include "ui/meters/MeterLayout.h"

using namespace engine;

ENGINE_COMPONENT(AttributeLineBlockRow);

namespace {

struct BlockCounts {
    int free = 0, max = 20;
};

// Each entry is the free count, then the maximum, in the order of AttributeType. A type beyond the
// table gets 0 free and 20 at most.
BlockCounts CountsOf(AttributeLineBlockRow::AttributeType type) {
    constexpr auto kCounts =
        std::to_array<BlockCounts>({{3, 20}, {3, 20}, {0, 12}, {0, 12}, {3, 20}, {0, 20}, {3, 20}});
    static_assert(kCounts.size() == Index(AttributeLineBlockRow::AttributeType::SuperCharger) + 1);
    return Index(type) < kCounts.size() ? kCounts[Index(type)] : BlockCounts();
}

}  // namespace

void AttributeLineBlockRow::Describe(Description<AttributeLineBlockRow>& type) {
    type.Required("m_Prefab", &AttributeLineBlockRow::m_Prefab);
    type.Required("m_ButtonPrefab", &AttributeLineBlockRow::m_ButtonPrefab);
    type.Field("m_AttributeType", &AttributeLineBlockRow::m_AttributeType);
    type.Field("m_DoubleRows", &AttributeLineBlockRow::m_DoubleRows);
}

int AttributeLineBlockRow::DefaultItems(AttributeType type) {
    return CountsOf(type).free;
}

int AttributeLineBlockRow::MaxItems(AttributeType type) {
    return CountsOf(type).max;
}

void AttributeLineBlockRow::OnCreate() {
    MeterLayout layout(Owner(), 0.63f);
    const Vec3 size = m_Prefab->m_ForeGroundMesh->WorldBounds().Size();
    m_Items = layout.AddRow(*m_Prefab, MaxItems(m_AttributeType), 0.79f * size.x, size.y, m_DoubleRows);

    // AddRow leaves the position one pitch past the last block, and the gaps count from there: the
    // minus comes 0.35 button widths further, the plus 1.28 widths after the minus. With double
    // rows both stand on the lower line.
    const float buttonWidth = m_ButtonPrefab->m_ForeGroundMesh->WorldBounds().Size().x;
    m_ButtonDecrease = &layout.Add(*m_ButtonPrefab, 0.35f * buttonWidth);
    m_ButtonIncrease = &layout.Add(*m_ButtonPrefab, 1.28f * buttonWidth);
    m_ButtonDecrease->m_ButtonType = AttributeLineBlock_Button::ButtonType::Subtract;
    m_ButtonIncrease->m_ButtonType = AttributeLineBlock_Button::ButtonType::Add;
    m_ButtonDecrease->m_ParentRow = m_ButtonIncrease->m_ParentRow = this;
}

void AttributeLineBlockRow::SetMaterialsForFilledCount(int filledCount) {
    using enum AttributeLineBlock::MaterialItem;
    // The buttons exist only after OnCreate, so an earlier call does nothing.
    if (!m_ButtonIncrease) return;
    const int free = DefaultItems(m_AttributeType);
    const int owned = free + filledCount;
    // For Health with filledCount 5 and no temporary ones, blocks 0 to 2 are Default, 3 to 7
    // Filled and 8 to 19 Empty.
    for (int i = 0; i < std::ssize(m_Items); ++i)
        m_Items[i]->SetMaterial(i < free ? Default : i < owned - m_TempAttributes ? Filled : i < owned ? Temp : Empty);
    const bool hasPoints = LevelManager::mPlayerInfo && LevelManager::mPlayerInfo->m_AttributePoints > 0;
    m_ButtonDecrease->Toggle(m_TempAttributes > 0);
    // The plus needs both an unspent point and room in the row; without player info it stays off.
    m_ButtonIncrease->Toggle(hasPoints && owned < MaxItems(m_AttributeType));
}
