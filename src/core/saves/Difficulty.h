#pragma once

/// The difficulty of a save game. Saves hold the names; Length also stands for a name that is not known.
enum class Difficulty { Easy, Normal, Hard, Insane, Length };
