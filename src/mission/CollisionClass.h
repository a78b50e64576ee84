#pragma once

#include <initializer_list>

/// The layers that the rules of play tell apart, named as in data/layers.yaml.
enum class CollisionClass {
    Other,
    Player,
    PlayerWeapon,
    PlayerGunner,
    Pickup,
    Invulnerable,
    Enemy,
    EnemyBoss,
    EnemyWeapon,
    EnemyWeaponShootable,
    SequenceObject,
    Environment
};

constexpr bool IsOneOf(CollisionClass value, std::initializer_list<CollisionClass> classes) {
    for (const CollisionClass candidate : classes)
        if (candidate == value) return true;
    return false;
}
