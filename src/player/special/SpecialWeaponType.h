#pragma once

#include "core/shared/EnumArray.h"

/// The special weapons: seven of the Assault, then four of the Devastator. The names, as spelt, are element names in
/// saves and the endings of template names.
enum class SpecialWeaponType {
    ForceBlast,
    FlameNova,
    TimeWarp,
    AbsorbtionShield,
    LaserBeam,
    LightningBolt,
    PlasmaMissiles,
    Flares,
    CorkscrewMissiles,
    ForceMissiles,
    LaserNova,
    LastEnum
};

inline constexpr auto kSpecialWeaponTypes =
    kEnumValues<SpecialWeaponType, static_cast<std::size_t>(SpecialWeaponType::LastEnum)>;

template <class T>
using PerSpecialWeapon = EnumArray<SpecialWeaponType, T, kSpecialWeaponTypes.size()>;
