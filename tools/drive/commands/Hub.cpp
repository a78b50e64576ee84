#include "drive/pilot/Shopping.h"
#include "drive/script/Command.h"
#include "mission/LevelManager.h"

namespace drive {
namespace {

const SharedCode::PlayerInfo& Player() {
    if (!LevelManager::mPlayerInfo) throw Failure("no save game is in use");
    return *LevelManager::mPlayerInfo;
}

const Command kHub("hub", [](Playback& playback, Words&) { OpenHub(playback.Game()); });

const Command kBuy("buy SHIP SKILL [cap] [COUNT]", [](Playback& playback, Words& words) {
    const auto ship = words.TakeEnum<ShipType>();
    const auto skill = words.TakeEnum<SkillType>();
    const RowButton button = words.TakeIf("cap") ? RowButton::Cap : RowButton::Upgrade;
    for (int count = words.NextIsNumber() ? words.TakeInt() : 1; count > 0; --count)
        BuySkill(playback.Game(), ship, skill, button);
});

const Command kCategory("category SHIP CATEGORY", [](Playback& playback, Words& words) {
    const auto ship = words.TakeEnum<ShipType>();
    OpenSkillCategory(playback.Game(), ship, words.TakeEnum<SkillCategory>());
});

const Command kRow("row SKILL Upgrade|Cap|Info", [](Playback& playback, Words& words) {
    const auto skill = words.TakeEnum<SkillType>();
    TapSkillRow(playback.Game(), skill, words.TakeEnum<RowButton>());
});

const Condition kSkill("skill SHIP SKILL [cap] N", [](Session&, Words& words) {
    const auto ship = words.TakeEnum<ShipType>();
    const auto skill = words.TakeEnum<SkillType>();
    const auto& grid = words.TakeIf("cap") ? Player().m_ExtendedUpgradeCap : Player().m_WeaponSkills;
    return PerSkill<int>::Covers(skill) && grid[ship][skill] == words.TakeInt();
});

const Condition kPoints("points SKILL_POINTS CAPACITY_POINTS", [](Session&, Words& words) {
    const int skillPoints = words.TakeInt();
    const int capacityPoints = words.TakeInt();
    return Player().m_AttributePoints == skillPoints && Player().m_CapacityPoints == capacityPoints;
});

}  // namespace
}  // namespace drive
