/*
 * Builds a bolt in two passes over the same recursion. Reset walks the levels once to lay down the
 * texture coordinates, triangles and width levels, which stay fixed until the next reset; Update
 * walks them again with random split points and fills in the positions. The passes are tied by
 * order alone: the n-th point or line that BuildVertices reaches takes the n-th quad that
 * BuildIndices added, so a change to one recursion needs the same change in the other.
 */
#include "effects/lightning/LightningBolt3D.h"

#include "effects/EffectRandom.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"

using namespace engine;

namespace MeshLightningBolt {
namespace {

// Level 0 keeps the full amount, since the rate to the power 0 is 1. A radius of 3 at a rate of
// 0.6 gives 3, then 1.8, then 1.08.
float Decay(float amount, std::size_t level, float decayRate) {
    return std::pow(decayRate, static_cast<float>(level)) * amount;
}

float GetRandom(const RangeF& range) {
    return Lerp(range.m_Min, range.m_Max, EffectRandom().Value());
}

}  // namespace

LightningBolt3D::LightningBolt3D(const LightningDescriptor& descriptor, Camera* camera)
    : m_properties(&descriptor), m_Camera(camera) {
    Reset();
}

float LightningBolt3D::ForkArmLength() const {
    return m_properties->forkLengthPercentage * Distance(m_source, m_destination);
}

void LightningBolt3D::Reset() {
    m_Levels = m_properties->m_LightningSubdivisionOps;
    // Smooth levels are dropped, so they neither split nor count towards the decay. Working on a
    // copy keeps the quads and the walk in Update in step when the descriptor's list changes
    // between resets.
    std::erase(m_Levels, LightningSubdivisionOp::Smooth);
    m_destination = {30.f, 0.f, 0.f};
    m_virtualLines.clear();
    m_virtualPoints.clear();
    m_Uvs.clear();
    m_indices.clear();
    if (!m_Levels.empty()) {
        // The two ends of the bolt come first, as Update places them before it enters the
        // recursion.
        AddPoint(1);
        AddPoint(1);
        BuildIndices(0, 1);
    }
    m_Positions.resize(m_Uvs.size());
}

// A plain split turns one segment into two and adds a point; a fork makes three and adds two.
// JitterAndFork followed by Jitter thus gives 3 * 2 = 6 lines and 2 + 2 + 3 = 7 points.
void LightningBolt3D::BuildIndices(std::size_t level, int width) {
    if (level == m_Levels.size()) return AddLine(width);
    const bool forks = m_Levels[level] == LightningSubdivisionOp::JitterAndFork;
    AddPoint(width);
    if (forks) AddPoint(width + 1);
    BuildIndices(level + 1, width);
    if (forks) BuildIndices(level + 1, width + 1);
    BuildIndices(level + 1, width);
}

void LightningBolt3D::AddPoint(int width) {
    m_virtualPoints.push_back(AddQuad(width, {{-1.f, 1.f}, {1.f, 1.f}, {1.f, -1.f}, {-1.f, -1.f}}));
}

void LightningBolt3D::AddLine(int width) {
    m_virtualLines.push_back(AddQuad(width, {{1.f, 0.f}, {1.f, 0.f}, {-1.f, 0.f}, {-1.f, 0.f}}));
}

LightningBolt3D::Quad LightningBolt3D::AddQuad(int width, std::initializer_list<Vec2> uvs) {
    const std::size_t first = m_Uvs.size();
    m_Uvs.insert(m_Uvs.end(), uvs);
    for (const int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(static_cast<int>(first) + corner);
    return {first, width};
}

void LightningBolt3D::Update(Vec3 source, Vec3 destination, Mesh& mesh) {
    // Clearing comes first, so that without a camera or levels the mesh is left empty, not with
    // the last bolt.
    mesh.Clear();
    if (!m_Camera || m_Levels.empty()) return;
    m_source = source;
    m_destination = destination;
    m_CameraForward = m_Camera->Owner().Forward();
    m_NextLine = m_NextPoint = 0;
    SetPointPositions(source);
    SetPointPositions(destination);
    BuildVertices(0, source, destination);

    mesh.SetPositions(m_Positions);
    mesh.SetUvs(m_Uvs);
    mesh.SetTriangles(m_indices);
}

// Visits the quads in the order in which BuildIndices added them.
void LightningBolt3D::BuildVertices(std::size_t level, Vec3 start, Vec3 end) {
    if (level == m_Levels.size()) return SetLinePositions(start, end);
    const bool forks = m_Levels[level] == LightningSubdivisionOp::JitterAndFork;
    const Vec3 forward = Normalized(end - start);
    const Vec3 left = GetLeft(forward);
    const Vec3 split = GetJittered(start, end, forward, left, level);
    const Vec3 armEnd = forks ? split + GetForkDelta(forward, left, level) : split;
    SetPointPositions(split);
    if (forks) SetPointPositions(armEnd);
    BuildVertices(level + 1, start, split);
    if (forks) BuildVertices(level + 1, split, armEnd);
    BuildVertices(level + 1, split, end);
}

void LightningBolt3D::SetPointPositions(Vec3 position) {
    const Quad point = m_virtualPoints[m_NextPoint++];
    const float width = ComputeWidth(point.widthLevel);
    m_Positions[point.first] = position + Vec3(-width, -width, 0.f);
    m_Positions[point.first + 1] = position + Vec3(width, -width, 0.f);
    m_Positions[point.first + 2] = position + Vec3(width, width, 0.f);
    m_Positions[point.first + 3] = position + Vec3(-width, width, 0.f);
}

void LightningBolt3D::SetLinePositions(Vec3 start, Vec3 end) {
    const Quad line = m_virtualLines[m_NextLine++];
    const Vec3 side = GetLeft(Normalized(end - start)) * ComputeWidth(line.widthLevel);
    m_Positions[line.first] = start + side;
    m_Positions[line.first + 1] = end + side;
    m_Positions[line.first + 2] = end - side;
    m_Positions[line.first + 3] = start - side;
}

Vec3 LightningBolt3D::GetJittered(Vec3 start, Vec3 end, Vec3 forward, Vec3 left, std::size_t level) const {
    const float reach = Decay(m_properties->jitterDeviationRadius, level, m_properties->jitterDecayRate);
    const float along = GetRandom(m_properties->jitterForwardDeviation);
    const float across = GetRandom(m_properties->jitterLeftDeviation);
    return Lerp(start, end, GetRandom(m_properties->subdivisionFraction)) + (forward * along + left * across) * reach;
}

Vec3 LightningBolt3D::GetForkDelta(Vec3 forward, Vec3 left, std::size_t level) const {
    const float along = GetRandom(m_properties->forkForwardDeviation);
    const float across = GetRandom(m_properties->forkLeftDeviation);
    return (forward * along + left * across) * Decay(ForkArmLength(), level, m_properties->forkDecayRate);
}

// The cross product is perpendicular to the segment and the view direction alike, so a quad
// widened along it faces the camera.
Vec3 LightningBolt3D::GetLeft(Vec3 forward) const {
    return -Normalized(Cross(forward, m_CameraForward));
}

float LightningBolt3D::ComputeWidth(int widthLevel) const {
    return m_properties->baseWidth / static_cast<float>(m_properties->isWidthDecreasing ? widthLevel : 1);
}

}  // namespace MeshLightningBolt
