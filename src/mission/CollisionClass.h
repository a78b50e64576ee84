#pragma once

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
