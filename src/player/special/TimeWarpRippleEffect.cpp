#include "player/special/TimeWarpRippleEffect.h"

#include "core/records/PlayerInfo.h"
#include "frontend/skills/SkillTreeRow.h"

float TimeWarpRippleEffect::TimeWarpSpeedOffset() {
    if (!mTimeWarpSpeedOn) return 1.f;
    return 0.5f - SkillTreeRow::GetCurrentOffsetValue(SkillType::TimeWarp_Weapon,
                                                      SharedCode::PlayerInfo::LiveShipType(), 0.25f);
}
