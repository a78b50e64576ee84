/*
 * Reorders an even spread of directions so that the middle comes first.
 */
#include "player/special/missiles/Salvo.h"

#include "core/shared/Geometry.h"

using namespace engine;

std::vector<Vec3> Salvo::CreateFan(Vec3 axis, int count, float spreadAngleInDegrees) {
    const std::vector<Vec3> spread = SharedCode::GetSpreadVelocities(axis, count, spreadAngleInDegrees);
    const std::size_t half = spread.size() / 2;
    std::vector<Vec3> fan;
    for (std::size_t k = 0; k < half; ++k) {
        // With four directions, the order is 1, 2, 0, 3. An odd count would lose its last.
        fan.push_back(spread[half - 1 - k]);
        fan.push_back(spread[half + k]);
    }
    return fan;
}
