#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

class SpriteBase;

/// What enemies ask about the player, and how they choose what to aim at.
namespace Targeting {

/// Null without a player's ship.
SpriteBase* Player();
/// Null also while it is dead.
SpriteBase* LivePlayer();
/// A range of 0 is unlimited.
bool IsPlayerInRange(engine::Vec3 from, float range);

/// It is absent or out of play, or it is the player while decoy flares are in flight.
bool NeedsNewTarget(const SpriteBase* target);
SpriteBase* NearestFlare(engine::Vec3 from);
/// The nearest flare, or else the player.
SpriteBase* FindPlayer(engine::Vec3 from);
/// The nearest flare, or else the LAST sprite of the layer that has entered the screen. An empty name is any layer.
SpriteBase* FindOnLayer(engine::Vec3 from, std::string_view layerName, std::optional<float> within = {});

}  // namespace Targeting
