/*
 * Maps a screen fraction onto the plane z = 0, using only the offset when there is no main camera.
 */
#include "mission/paths/ScreenFractions.h"

#include "engine/render/Camera.h"

using namespace engine;

Vec3 ScreenFractionToWorld(Vec2 fraction, Vec3 offset) {
    const Camera* camera = Camera::Main();
    const Vec3 world = (camera ? camera->ViewportToWorldPoint({fraction, 0.f}) : Vec3()) + offset;
    return {world.x, -world.y, 0.f};
}
