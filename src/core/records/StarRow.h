#pragma once

/// The rows on which a mission is judged, each worth up to three stars. Health is the damage taken.
enum class StarRow { Score, Health, Time, Kills, Shards, Length };
