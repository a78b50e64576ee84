/*
 * Turns a mission number into the materials of the backdrop's layers. OpaqueIndex computes the
 * ground's place in its table, while kStars and kNebulae list mission and index pairs that are
 * searched from start to end, so their order is the drawing order. ChooseLayers empties the member
 * tables as it reads them, so a second call on the same component finds no materials.
 */
#include "effects/backdrop/ScrollingBackgroundOverlays.h"

#include <utility>

#include "engine/render/Material.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ScrollingBackgroundOverlays);

namespace {

constexpr int kNone = -1;
constexpr int kSpiralMission = 17;
// In the table of nebulae.
constexpr int kScatteredAsteroids = 9;
constexpr int kSpiral = 10;

struct Entry {
    int mission;
    int index;
    float asteroidSpeed = 0.f;
};

constexpr Entry kStars[] = {{2, 0},  {3, 3},  {9, 4},  {11, 1},  {15, 5}, {20, 6},
                            {21, 7}, {27, 8}, {29, 9}, {32, 10}, {40, 11}};

// A mission's entries are its layers from back to front.
// clang-format off
constexpr Entry kNebulae[] = {
    {3, 9, 0.06f}, {7, 1}, {8, 2}, {9, 3}, {9, 9, 0.06f}, {10, 4},
    {12, 5}, {13, 6}, {14, 7}, {15, 8}, {15, 9, 0.06f}, {18, 11}, {19, 12},
    {21, 13}, {21, 9, 0.06f}, {23, 14}, {24, 15}, {25, 16}, {26, 17}, {27, 3}, {27, 9, 0.06f}, {28, 19},
    {31, 20}, {32, 20}, {33, 28}, {33, 9, 0.07f}, {34, 21}, {35, 22}, {35, 23}, {35, 9, 0.09f},
    {36, 24}, {37, 25}, {38, 26}, {39, 27}, {39, 28}, {39, 9, 0.12f}, {40, 29},
    {41, 30}, {42, 31}, {43, 32}, {45, 33}, {45, 9, 0.12f}, {46, 34}, {46, 35}, {47, 31}, {47, 36}, {48, 38}, {48, 36},
};
// clang-format on

int OpaqueIndex(int mission) {
    // Missions 7 to 11 share one ground, as do 12 and 13. Mission 22 falls back to 0 and takes no
    // place in the sequence, hence the larger offset after it: 21 gives 15, and 23 gives 16.
    if (mission == 1) return kNone;
    if (mission < 1 || mission == 22 || mission > 48) return 0;
    if (mission <= 6) return mission - 1;
    if (mission <= 11) return 6;
    if (mission <= 13) return 7;
    return mission <= 21 ? mission - 6 : mission - 7;
}

// An index outside the table, kNone included, gives null, which stands for a layer that the
// mission does not have.
Ref<Material> At(const std::vector<Ref<Material>>& table, int index) {
    return index >= 0 && index < std::ssize(table) ? table[index] : nullptr;
}

}  // namespace

void ScrollingBackgroundOverlays::Describe(Description<ScrollingBackgroundOverlays>& type) {
    type.Base<ScrollingBackgroundOverlaysBase>();
    type.Field("m_ScrollingOpaqueBGMaterials", &ScrollingBackgroundOverlays::m_ScrollingOpaqueBGMaterials);
    type.Field("m_ScrollingStarMaterials", &ScrollingBackgroundOverlays::m_ScrollingStarMaterials);
    type.Field("m_ScrollingNebulaMaterials", &ScrollingBackgroundOverlays::m_ScrollingNebulaMaterials);
}

ScrollingBackgroundOverlays::Layers ScrollingBackgroundOverlays::ChooseLayers(int mission) {
    // The tables move into locals that end with this call, so a material that was not chosen loses
    // the reference held here.
    const Materials opaques = std::exchange(m_ScrollingOpaqueBGMaterials, {});
    const Materials stars = std::exchange(m_ScrollingStarMaterials, {});
    const Materials nebulae = std::exchange(m_ScrollingNebulaMaterials, {});

    // The turning picture belongs to one mission; in the others this slot is null.
    Layers layers{At(opaques, OpaqueIndex(mission)), At(nebulae, mission == kSpiralMission ? kSpiral : kNone), {}};
    // Stars go in first and so lie behind the nebulae: mission 21 gets star 7, then nebula 13,
    // then the asteroids at 0.06.
    for (const Entry& entry : kStars)
        if (entry.mission == mission) layers.transparent.push_back(At(stars, entry.index));
    for (const Entry& entry : kNebulae) {
        const Ref<Material> material = At(nebulae, entry.index);
        // The null check must come before SetFloat, as the table may be shorter than the indices
        // listed.
        if (entry.mission != mission || !material) continue;
        if (entry.index == kScatteredAsteroids) material->SetFloat("_offsetSpeedX", entry.asteroidSpeed);
        layers.transparent.push_back(material);
    }
    return layers;
}
