#pragma once

#include "core/shared/EnumArray.h"

/// The ships that the player can fly. Saves hold both the numbers and the names.
enum class ShipType { Assault, Devastator };

inline constexpr auto kShipTypes = kEnumValues<ShipType, 2>;

template <class T>
using PerShip = EnumArray<ShipType, T, kShipTypes.size()>;
