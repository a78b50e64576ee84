#pragma once

#include "core/records/PlayerInfo.h"
#include "drive/pilot/SaveSetup.h"
#include "engine/resources/EnumNames.h"
#include "frontend/skills/SkillTreeRow.h"
#include "player/special/SpecialWeaponButton.h"
#include "support/MissionTest.h"

/// An empty mission, with a ship whose special weapons are fired by tapping their buttons.
class SpecialWeaponTest : public MissionTest {
protected:
    using Weapon = SpecialWeaponType;
    static constexpr int kTough = 100'000'000;

    void StartWith(ShipType ship) {
        drive::CreateSave({.ship = ship});
        StartEmptyMission();
    }

    /// With one unit of that weapon.
    void StartWith(Weapon weapon) {
        StartWith(weapon < Weapon::Flares ? ShipType::Assault : ShipType::Devastator);
        Buy(weapon);
    }

    static int& Units(SkillType skill) {
        return LevelManager::mPlayerInfo->m_WeaponSkills[LevelManager::mPlayerInfo->m_ShipType][skill];
    }

    void Buy(Weapon weapon, int units = 1) {
        Units(SpecialWeaponButton::GetSkillForWeaponType(weapon)) = units;
        SpecialWeaponButton::UpdateWeapons();
        RunFrames();
    }

    /// Every skill of the weapon, with all its cap extensions.
    void BuyEverythingFor(Weapon weapon) {
        const std::string_view unlock = engine::EnumName(SpecialWeaponButton::GetSkillForWeaponType(weapon));
        const ShipType ship = LevelManager::mPlayerInfo->m_ShipType;
        for (SkillType skill : kSkillTypes)
            if (engine::EnumName(skill).starts_with(unlock.substr(0, unlock.find('_'))))
                Units(skill) = SkillTreeRow::GetSkillMaxUpgradeExtended(skill, ship) +
                               SkillTreeRow::GetSkillCapacityMaxUpgrade(skill, ship);
    }

    static SpecialWeaponButton& Button(Weapon weapon) { return *SpecialWeaponButton::mSpecialWeaponButtons[weapon]; }
    static bool IsCharged(Weapon weapon) { return Button(weapon).m_Charge == 100; }
    void TapButton(Weapon weapon) { Tap(Button(weapon).Owner(), drive::Finger(1)); }

    static engine::Vec2 FromShip(engine::Vec2 offset) { return engine::Vec2(Player().Position()) + offset; }

    /// An enemy that stands still, is on the screen already, and takes anything.
    SpriteBase& SpawnTarget(engine::Vec2 offset) {
        SpriteBase& target = SpawnSprite("Enemy", FromShip(offset), "m_MaxHealth: " + std::to_string(kTough));
        RunFrames(2);
        return target;
    }
};
