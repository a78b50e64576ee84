#pragma once

/// The two bubbles that can surround the player's ship.
enum class ShieldType { Invincibility, Absorbtion };
