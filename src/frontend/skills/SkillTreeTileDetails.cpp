#include "frontend/skills/SkillTreeTileDetails.h"

#include "frontend/skills/SkillTreeRow.h"

int SkillTreeTileDetails::GetTempUpgradesForRow(SkillType type) {
    if (!mSelf) return 0;
    for (const SkillTreeRow* row : mSelf->m_SkillTreeRows)
        if (row && row->m_TileType == type) return row->m_TempUpgrades;
    return 0;
}
