#pragma once

#include <vector>

#include "engine/scene/Scene.h"

/// What the weapons that launch many missiles have in common.
namespace Salvo {

/// Copies of a missile, all free.
template <class Missile>
std::vector<engine::Handle<Missile>> CreatePool(const Missile& prefab, int count) {
    std::vector<engine::Handle<Missile>> pool;
    for (int i = 0; i < count; ++i) {
        pool.push_back(&engine::Instantiate(prefab));
        pool.back()->Sprite().Kill();
    }
    return pool;
}

template <class Missile>
void KillAll(const std::vector<engine::Handle<Missile>>& pool) {
    for (Missile* missile : pool) missile->Sprite().Kill();
}

/// An even number of directions about `axis`, from the middle outward and on alternate sides.
std::vector<engine::Vec3> CreateFan(engine::Vec3 axis, int count, float spreadAngleInDegrees);

}  // namespace Salvo
