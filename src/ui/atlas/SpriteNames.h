/*
 * Gives each atlas its own scoped enumeration of sprites and a static method that turns a member
 * into text. The spelling of a member is data: the name is built from it, so renaming a member
 * changes the string that callers receive. Because the enumerations are separate types, a value of
 * one atlas cannot be passed to the method of another, even where both list the same name. No
 * state is kept, so the methods can be called in any order.
 */
#pragma once

#include <string>

#include "engine/resources/EnumNames.h"

// The sprites of each atlas, so that callers need not spell their names. A name is that of its member, except that a
// few are written with blanks; a value outside the table has the empty name.

struct Atlas_HUDIcons {
    // The prefix decides the form of the name: members that start with HUDIcons_ keep their
    // underscores, and the others get blanks, so PauseButton_Add becomes "PauseButton Add". A new
    // member falls under the same rule.
    enum class SpriteNames {
        Armor_Bar,
        Gunner_Bar,
        Health_Bar,
        HUDIcons_BlueShard,
        HUDIcons_GreenShard,
        HUDIcons_PauseBack,
        PauseButton_Add,
        PauseButton_Pause,
        Shield_Bar,
        Ship_Icon_Curve
    };

    static std::string GetSpriteNameString(SpriteNames sprite);
};

struct Atlas_HUDIconsGray {
    // Both names are written with blanks, as in "Health Bar". The two members also occur in
    // Atlas_HUDIcons, where they give the same strings.
    enum class SpriteNames { Armor_Bar, Health_Bar };

    static std::string GetSpriteNameString(SpriteNames sprite);
};

struct Atlas_HUDParts {
    enum class SpriteNames {
        // Stands first and so has the value 0, which makes it the sprite of a value-initialized
        // SpriteNames. Sorting the list would change that.
        SpecialWeaponIcon_LaserNova,
        // The one member here whose name gets blanks: "Help Icon Curve".
        Help_Icon_Curve,
        // Spelled differently from SkillTreeIcon_AbsorbtionShield, so one name cannot be made from
        // the other by swapping the prefix.
        SpecialWeaponIcon_AbsorbptionShield,
        SpecialWeaponIcon_CorkscrewMissiles,
        SpecialWeaponIcon_Empty,
        SpecialWeaponIcon_FlameMissiles,
        SpecialWeaponIcon_FlameNova,
        SpecialWeaponIcon_Flares,
        SpecialWeaponIcon_ForceBlast,
        SpecialWeaponIcon_ForceMissiles,
        SpecialWeaponIcon_LaserBeam,
        SpecialWeaponIcon_LightningBolt,
        SpecialWeaponIcon_PlasmaMissiles,
        SpecialWeaponIcon_TimeWarp
    };

    static std::string GetSpriteNameString(SpriteNames sprite);
};

struct Atlas_InAppItems {
    enum class SpriteNames {
        // Comes before InAppIcon_AdFree, out of alphabetical order, and therefore holds the value
        // 0.
        InAppIcon_Assault,
        InAppIcon_AdFree,
        InAppIcon_AttributeBlock,
        // The three numbered blocks are in text order, 10, 25, 5, so comparing their values does
        // not compare the numbers in their names.
        InAppIcon_AttributeBlock_10,
        InAppIcon_AttributeBlock_25,
        InAppIcon_AttributeBlock_5,
        InAppIcon_AttributeReset,
        InAppIcon_Devastator,
        InAppIcon_GreenShard,
        InAppIcon_MissionPack1,
        InAppIcon_ScoreMultiplierCap,
        // Atlas_WeaponIcons has a member of this name too. Both give "WeaponIcon_BG", so the
        // string alone does not tell which atlas is meant.
        WeaponIcon_BG
    };

    static std::string GetSpriteNameString(SpriteNames sprite);
};

struct Atlas_MissionTreeIcons {
    enum class SpriteNames {
        // Holds the value 0, so a value-initialized SpriteNames shows as locked.
        MissionTree_TypeIcon_Locked,
        MissionTree_TypeIcon_Boss,
        MissionTree_TypeIcon_Henchmen,
        MissionTree_TypeIcon_Sequence
    };

    static std::string GetSpriteNameString(SpriteNames sprite);
};

struct Atlas_SkillTreeIcons {
    enum class SpriteNames {
        // The spelling passes unchanged into the returned string, and so must match whatever that
        // string is compared with.
        SkillTreeIcon_AbsorbtionShield,
        SkillTreeIcon_Consumables,
        SkillTreeIcon_CorkscrewMissiles,
        SkillTreeIcon_FlameMissiles,
        SkillTreeIcon_FlameNova,
        SkillTreeIcon_Flares,
        SkillTreeIcon_ForceBlast,
        SkillTreeIcon_ForceMissiles,
        SkillTreeIcon_LaserBeam,
        SkillTreeIcon_LaserNova,
        SkillTreeIcon_LightningBolt,
        SkillTreeIcon_Perks,
        SkillTreeIcon_PlasmaMissiles,
        SkillTreeIcon_PrimaryWeapons,
        SkillTreeIcon_SidewinderMissiles,
        SkillTreeIcon_TimeWarp
    };

    static std::string GetSpriteNameString(SpriteNames sprite);
};

struct Atlas_WeaponBays {
    // The values run from 0 to 2 in this order, and the names keep their underscores.
    enum class SpriteNames { WeaponBayTile_Connector, WeaponBayTile_Empty, WeaponBayTile_Full };

    static std::string GetSpriteNameString(SpriteNames sprite);
};

struct Atlas_WeaponProjectiles {
    enum class SpriteNames {
        Enemy_FireBullet,
        Enemy_PlasmaBullet,
        FireBall1,
        Laser_Photon_Blue,
        Laser_Photon_Green,
        Laser_Photon_Red,
        Plasma_Blue,
        Plasma_Green,
        Plasma_Red,
        // Also the beginning of the eight names below, so a search by prefix finds those as well.
        WeaponParticles,
        WeaponParticles_Fire,
        WeaponParticles_GunnerCannon,
        WeaponParticles_Ice,
        WeaponParticles_MissileStandard,
        WeaponParticles_Shock,
        WeaponParticles_Steel,
        WeaponParticles_UniversalProjectile_Fire,
        WeaponParticles_UniversalProjectile_WaveBlade
    };

    static std::string GetSpriteNameString(SpriteNames sprite);
};

struct Atlas_WeaponIcons {
    enum class SpriteNames {
        // Keeps its underscore, unlike the PauseButton members of Atlas_HUDIcons, which are
        // written with a blank.
        PauseButton_Full,
        WeaponIcon_BG,
        WeaponIcon_BoosterAptitude,
        WeaponIcon_BoosterDamage,
        WeaponIcon_BoosterFortune,
        WeaponIcon_BoosterResistance,
        WeaponIcon_BoosterShield,
        WeaponIcon_BoosterTurret,
        WeaponIcon_CompoundEnhancer,
        WeaponIcon_CompoundEnhancer_NoBG,
        WeaponIcon_CompoundEnhancer_Quad,
        WeaponIcon_CompoundEnhancer_Quad_NoBG,
        WeaponIcon_CompoundEnhancer_Quint,
        WeaponIcon_CompoundEnhancer_Quint_NoBG,
        WeaponIcon_CompoundEnhancer_Tri,
        WeaponIcon_CompoundEnhancer_Tri_NoBG,
        WeaponIcon_Damage,
        WeaponIcon_Damage_Cannon,
        WeaponIcon_Damage_Gunner,
        WeaponIcon_Damage_LaserCannon,
        WeaponIcon_Damage_Missile,
        WeaponIcon_Damage_PhotonCannon,
        WeaponIcon_Damage_PlasmaMissile,
        WeaponIcon_Damage_WaveBlade,
        WeaponIcon_Duration_LaserCannon,
        WeaponIcon_EnhancerPickup,
        WeaponIcon_Fire,
        WeaponIcon_ForceBlast,
        WeaponIcon_ForceField,
        WeaponIcon_GoldShield,
        WeaponIcon_Gravity,
        WeaponIcon_Gunner,
        WeaponIcon_HealthPack,
        WeaponIcon_HealthRegen,
        WeaponIcon_Homing,
        WeaponIcon_Homing_Cannon,
        WeaponIcon_Homing_Missile,
        WeaponIcon_Homing_PhotonCannon,
        WeaponIcon_Homing_PlasmaMissile,
        WeaponIcon_Homing_WaveBlade,
        WeaponIcon_InvincibilityShield,
        WeaponIcon_LaserCannon,
        WeaponIcon_LongBG,
        WeaponIcon_MissileSidewinder,
        WeaponIcon_Nuke,
        WeaponIcon_PhotonCannon,
        WeaponIcon_PlasmaMissile,
        WeaponIcon_ReflectionShield,
        WeaponIcon_Scale_WaveBlade,
        WeaponIcon_Shock,
        WeaponIcon_Speed_Cannon,
        WeaponIcon_Speed_Gunner,
        WeaponIcon_Speed_LaserCannon,
        WeaponIcon_Speed_Missile,
        WeaponIcon_Speed_PhotonCannon,
        WeaponIcon_Speed_PlasmaMissile,
        WeaponIcon_Speed_WaveBlade,
        WeaponIcon_SpiralBlast,
        WeaponIcon_Spread_LaserCannon,
        WeaponIcon_Steel,
        WeaponIcon_Tracking_Gunner,
        WeaponIcon_WaveBlade
    };

    static std::string GetSpriteNameString(SpriteNames sprite);
};
