/*
 * Builds a mesh by spinning a profile of points about the vertical axis, and animates it by
 * rolling that profile outwards. After an initial delay, OnFrame makes one step each time
 * timeBetweenFrames has passed: it lifts the object, changes the profile in RollProfile and
 * rebuilds the whole mesh in CalcGeom. The mesh is given to the renderer once and refilled in
 * place.
 */
#include "effects/bursts/Explosion.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(Explosion);

constexpr int kSegments = 8;

void Explosion::Describe(Description<Explosion>& type) {
    type.Needs<MeshRenderer>();
    type.Field("maxNumLevels", &Explosion::maxNumLevels);
    type.Field("expansionAngle", &Explosion::expansionAngle);
    type.Field("topAddition", &Explosion::topAddition);
    type.Field("delay", &Explosion::delay);
    type.Field("decayTime", &Explosion::decayTime);
    type.Field("timeBetweenFrames", &Explosion::timeBetweenFrames);
    type.Field("lift", &Explosion::lift);
}

void Explosion::OnStart() {
    // Each point is a radius and a height, from bottom to top.
    profile = {{0.1f, 0.f}, {0.2f, 0.1f}, {0.2f, 0.2f}, {0.1f, 0.3f}};
    // At least 4, so the starting profile fits.
    maxNumLevels = std::max(maxNumLevels, static_cast<int>(profile.size()));
    Owner().Get<MeshRenderer>()->SetMesh(m_Mesh);
    CalcGeom();
    // Counted in frames, not seconds.
    delayCount = delay;
    lastFrameTime = Time::Now();
}

void Explosion::OnFrame() {
    if (delayCount > 0) {
        --delayCount;
        return;
    }
    if (!Time::Reached(Time::Now(), lastFrameTime + timeBetweenFrames)) return;
    lastFrameTime = Time::Now();
    Owner().TranslateLocal(kUp * deltaY);
    // Raised after the move, so each step goes further than the one before by lift.
    deltaY += lift;
    RollProfile();
    CalcGeom();
    ++frameCount;
}

// Leaves at least three points after every step, because a point is added whenever there is room;
// CalcGeom relies on the profile not being empty.
void Explosion::RollProfile() {
    const float cos = std::cos(expansionAngle), sin = std::sin(expansionAngle);
    // Rotates the points about the origin. With a positive angle, a point on the axis at height h
    // moves out to radius h * sin and down to h * cos, so the top opens outwards.
    for (Vec2& point : profile) point = {point.x * cos + point.y * sin, -point.x * sin + point.y * cos};
    if (profile.front().x < 0.f) profile.erase(profile.begin());
    // frameCount counts animation steps, so decayTime is in steps as well.
    if (frameCount > decayTime && profile.size() > 3) profile.erase(profile.begin());
    // The new top has radius 0 and opens in the steps that follow.
    if (std::ssize(profile) < maxNumLevels) profile.emplace_back(0.f, profile.back().y + topAddition);
}

// The vertices are the bottom centre, then eight per level, then the top centre. Four levels make
// 34 vertices and 64 triangles.
void Explosion::CalcGeom() {
    const int levels = static_cast<int>(profile.size());
    m_Vertices.clear();
    m_Vertices.push_back({.position = kUp * profile.front().y, .uv = {}});
    for (int level = 0; level < levels; ++level) {
        for (int segment = 0; segment < kSegments; ++segment) {
            const float angle = static_cast<float>(segment) * 2.f * kPi / kSegments;
            const Vec2 point = profile[level];
            m_Vertices.push_back({.position = {std::cos(angle) * point.x, point.y, std::sin(angle) * point.x},
                                  .uv = Vec2(level, segment)});
        }
    }
    m_Vertices.push_back({.position = kUp * profile.back().y, .uv = {}});

    // The remainder closes the ring: segment 8 is segment 0 again.
    const auto at = [](int level, int segment) { return 1 + kSegments * level + segment % kSegments; };
    const auto addTriangle = [this](int a, int b, int c) { m_Indices.insert(m_Indices.end(), {a, b, c}); };
    m_Indices.clear();
    for (int j = 0; j < kSegments; ++j) addTriangle(0, at(0, j), at(0, j + 1));
    for (int i = 0; i + 1 < levels; ++i) {
        for (int j = 0; j < kSegments; ++j) {
            addTriangle(at(i, j), at(i + 1, j), at(i, j + 1));
            addTriangle(at(i, j + 1), at(i + 1, j), at(i + 1, j + 1));
        }
    }
    // The ring is walked the other way round than at the bottom, so that the cap's winding matches
    // the sides. The last index is the top centre, 33 with four levels.
    for (int j = 0; j < kSegments; ++j) addTriangle(at(levels - 1, j + 1), at(levels - 1, j), levels * kSegments + 1);

    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetTriangles(m_Indices);
}
