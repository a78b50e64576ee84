#pragma once

/// The period that a list of top scores covers. The profile and the service hold the numbers.
enum class ScoreFilter { AllTime, Monthly, Weekly };
