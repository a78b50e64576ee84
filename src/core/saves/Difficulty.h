#pragma once

/// The difficulty of a save game. Saves hold the names; Length also stands for a name that is not known.
enum class Difficulty { Easy, Normal, Hard, Insane, Length };

/// Insane stays Insane.
constexpr Difficulty NextHarder(Difficulty difficulty) {
    return difficulty < Difficulty::Insane ? static_cast<Difficulty>(static_cast<int>(difficulty) + 1) : difficulty;
}
