/*
 * Picks the backdrop materials for a mission from a fixed table and returns them as one set of
 * layers. ChooseLayers finds the row by mission number, turns its choices into materials through
 * Load, and then appends extra star layers according to the stored quality setting. The tables are
 * constant, so the result depends only on the mission number, that setting and what
 * ResourcePathList returns. OnCreate publishes the object through mSelf before it hands over to
 * the base class.
 */
#include "effects/backdrop/ScrollingBackgroundOverlaysLoaded.h"

#include "core/ResourcePathList.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(ScrollingBackgroundOverlaysLoaded);

namespace {

using enum ResourcePathList::ResourceIndex;
using Choice = std::optional<ResourcePathList::ResourceIndex>;

// One row of kSkies. A row belongs to a mission by its position alone: the first is mission 1, and
// the numbers in the comments are not read, so a row put in or taken out in the middle shifts the
// missions after it. Rows may share materials, and the mission in a material's name need not be
// the row's own: mission 12 uses a nebula named for mission 23.
struct MissionSky {
    // Unset where the mission has no such layer. Being optional keeps that apart from every real
    // index, 0 included.
    Choice opaque;
    // Filled for missions 2 and 17 only.
    Choice rotating;
    Choice transparent[3];  ///< From back to front.
};

// clang-format off
constexpr MissionSky kSkies[] = {
    /*  1 */ {{}, {}, {}},
    /*  2 */ {Opaque_BaseStars_mat, Additive_Masses_Mission2_SpiralUniverse_mat, {Additive_Nebulae_Mission2_LightAndDarkBlueNebula_mat}},
    /*  3 */ {Opaque_Mission3_BlueStarfield_mat, {}, {Transparent_Stars_Mission3_Asteroidfield_mat, Transparent_Stars_ScatteredAsteroids_mat}},
    /*  4 */ {Opaque_Mission4_BlueAndGreenStarField_mat, {}, {}},
    /*  5 */ {Opaque_Mission5_BrightYellowStarfield_mat, {}, {}},
    /*  6 */ {Opaque_Mission6_StarsAndPlanet_mat, {}, {}},
    /*  7 */ {Opaque_Mission7_YellowStars_mat, {}, {Additive_Nebulae_Mission7_GradientYellowAndOrangeNebula_mat}},
    /*  8 */ {Opaque_Mission7_YellowStars_mat, {}, {Additive_Nebulae_Mission8_GradientYellowAndOrangeNebula_mat}},
    /*  9 */ {Opaque_Mission7_YellowStars_mat, {}, {Additive_Nebulae_Mission9_GradientYellowAndRedNebula_mat, Transparent_Stars_Mission9_AsteroidField_mat, Transparent_Stars_ScatteredAsteroids_mat}},
    /* 10 */ {Opaque_Mission7_YellowStars_mat, {}, {Additive_Nebulae_Mission10_GradientYellowAndGreenNebula_mat}},
    /* 11 */ {Opaque_Mission7_YellowStars_mat, {}, {Transparent_Masses_Mission11_LargeYellowStar_mat}},
    /* 12 */ {Opaque_Mission13_OrangeStars_mat, {}, {Additive_Nebulae_Mission23_YellowOrangeGradient_mat}},
    /* 13 */ {Opaque_Mission13_OrangeStars_mat, {}, {Additive_Nebulae_Mission7_GradientYellowAndOrangeNebula_mat}},
    /* 14 */ {Opaque_Mission14_OrangeStars_mat, {}, {Additive_Nebulae_Mission14_OrangeAndRedGradient_mat}},
    /* 15 */ {Opaque_Mission15_WhiteStars_mat, {}, {Additive_Nebulae_Mission15_OrangeAndGreenGradientNebula_mat, Transparent_Stars_Mission15_AsteroidField_mat, Transparent_Stars_ScatteredAsteroids_mat}},
    /* 16 */ {Opaque_Mission16_BrightGreenStarfield_mat, {}, {}},
    /* 17 */ {Opaque_Mission17_GreenStars_mat, Transparent_Stars_Mission17_SpiralNebula_mat, {}},
    /* 18 */ {Opaque_Mission18_ThickStars_mat, {}, {Additive_Nebulae_Mission18_YellowNebula_mat}},
    /* 19 */ {Opaque_Mission19_ThickStarsDistant_mat, {}, {Additive_Nebulae_Mission19_YellowOrangeGradientNebula_mat}},
    /* 20 */ {Opaque_Mission20_ThinStars_mat, {}, {Transparent_Masses_Mission20_LargeYellowStar_mat}},
    /* 21 */ {Opaque_Mission21_ThinStars_mat, {}, {Additive_Nebulae_Mission21_OrangeNebulaGradient_mat, Transparent_Stars_Mission21_AsteroidField_mat, Transparent_Stars_ScatteredAsteroids_mat}},
    /* 22 */ {Opaque_BaseStars_mat, {}, {}},
    /* 23 */ {Opaque_Mission23_ThinStars_mat, {}, {Additive_Nebulae_Mission23_YellowOrangeGradient_mat}},
    /* 24 */ {Opaque_Mission24_Bluestars_mat, {}, {Additive_Nebulae_Mission24_BlueAndPurpleNebula_mat}},
    /* 25 */ {Opaque_Mission25_BluePurpleStarsGradient_mat, {}, {Additive_Nebulae_Mission25_PurpleAndWhiteNebulaGradient_mat}},
    /* 26 */ {Opaque_Mission26_ThinStars_mat, {}, {Additive_Nebulae_Mission26_GlossyBlueNebula_mat}},
    /* 27 */ {Opaque_Mission27_BrightStars_mat, {}, {Additive_Nebulae_Mission27_VerticalPurpleNebula_mat, Transparent_Stars_Mission9_AsteroidField_mat, Transparent_Stars_ScatteredAsteroids_mat}},
    /* 28 */ {Opaque_Mission28_BrightPurpleStars_mat, {}, {Additive_Nebulae_Mission28_FluffyPurpleNebula_mat}},
    /* 29 */ {Opaque_Mission29_PurpleStars_mat, {}, {Additive_Nebulae_Mission29_FluffyPurpleNebula_mat}},
    /* 30 */ {Opaque_Mission30_DarkBlueIndoor_mat, {}, {}},
    /* 31 */ {Opaque_Mission31_FusciaGalaxy_mat, {}, {Additive_Nebulae_Mission31_StringyNebula_mat}},
    /* 32 */ {Opaque_Mission32_PartialFusciaGalaxy_mat, {}, {Additive_Masses_Mission32_LargeWhiteStar_mat, Additive_Nebulae_Mission31_StringyNebula_mat}},
    /* 33 */ {Opaque_Mission26_ThinStars_mat, {}, {Transparent_Stars_Mission39_AsteroidField_mat, Transparent_Stars_ScatteredAsteroids_mat}},
    /* 34 */ {Opaque_Mission34_ThinStars_mat, {}, {Additive_Nebulae_Mission34_LightBlueNebula_mat}},
    /* 35 */ {Opaque_Mission35_ThinStars_mat, {}, {Additive_Nebulae_Mission35_LightBlueNebula_mat, Transparent_Stars_Mission35_AsteroidField_mat, Transparent_Stars_ScatteredAsteroids_mat}},
    /* 36 */ {Opaque_Mission36_ThinStars_mat, {}, {Additive_Nebulae_Mission36_YellowNebula_mat}},
    /* 37 */ {Opaque_Mission37_ThinStars_mat, {}, {Additive_Nebulae_Mission37_YellowNebula_mat}},
    /* 38 */ {Opaque_Mission38_Stars_mat, {}, {Additive_Nebulae_Mission38_BlueNebula_mat}},
    /* 39 */ {Opaque_Mission39_Stars_mat, {}, {Additive_Nebulae_Mission39_WhiteAndBlueNebula_mat, Transparent_Stars_Mission39_AsteroidField_mat, Transparent_Stars_ScatteredAsteroids_mat}},
    /* 40 */ {Opaque_Mission40_stars_mat, {}, {Transparent_Masses_Mission40_YellowStar_mat, Additive_Nebulae_Mission40_YellowNebula_mat}},
    /* 41 */ {Opaque_Mission41_Stars_mat, {}, {Additive_Nebulae_Mission41_YellowNebula_mat}},
    /* 42 */ {Opaque_Mission42_Stars_mat, {}, {Additive_Nebulae_Mission42_YellowNebula_mat}},
    /* 43 */ {Opaque_Mission43_Stars_mat, {}, {Additive_Nebulae_Mission43_YellowNebula_mat}},
    /* 44 */ {Opaque_Mission44_Stars_mat, {}, {}},
    /* 45 */ {Opaque_Mission45_Stars_mat, {}, {Transparent_Stars_Mission45_AsteroidField_mat, Transparent_Stars_ScatteredAsteroids_mat}},
    /* 46 */ {Opaque_Mission46_Stars_mat, {}, {Additive_Nebulae_Mission46_GrayAndTealNebula_mat, Transparent_Stars_Mission46_AsteroidField_mat}},
    /* 47 */ {Opaque_Mission47_Stars_mat, {}, {Additive_Nebulae_Mission42_YellowNebula_mat, Transparent_Stars_Mission47_AsteroidField_mat}},
    /* 48 */ {Opaque_Mission48_Stars_mat, {}, {Additive_Nebulae_Mission48_YellowAndRedNebula_mat, Transparent_Stars_Mission47_AsteroidField_mat}},
};
// clang-format on
constexpr MissionSky kPlainSky{Opaque_BaseStars_mat, {}, {}};

// A star layer that is added to the sky of any mission once the quality is at least leastQuality.
struct ExtraStars {
    int leastQuality;
    ResourcePathList::ResourceIndex layer;
};

// The order here is the order in which the layers are appended. Each row is tested on its own, so
// quality 1 adds none, 2 to 4 add the first two, and 5 or more adds all four.
constexpr ExtraStars kExtraStars[] = {
    {2, Additive_Stars_BaseStarsThinnedx1_mat},
    {2, Additive_Stars_BaseStarsThinnedx2_mat},
    {5, Additive_Stars_BaseStarsThinnedx3_mat},
    {5, Additive_Stars_BaseStarsThinnedx4_mat},
};
// The fallback when no quality is stored. It equals the lowest threshold above, so the first two
// star layers appear then.
constexpr int kDefaultQuality = 2;

// Tests the choice before reading it, since dereferencing an empty optional is undefined. An unset
// choice gives null and asks ResourcePathList for nothing.
Ref<Material> Load(Choice choice) {
    return choice ? ResourcePathList::GetMaterial(*choice) : nullptr;
}

}  // namespace

void ScrollingBackgroundOverlaysLoaded::Describe(Description<ScrollingBackgroundOverlaysLoaded>& type) {
    type.Base<ScrollingBackgroundOverlaysBase>();
}

void ScrollingBackgroundOverlaysLoaded::OnCreate() {
    mSelf = this;
    ScrollingBackgroundOverlaysBase::OnCreate();
}

// The result holds null where the mission has no material, so the caller must expect that: mission
// 1 gets a null opaque, a null rotating and three null transparent layers, followed by the stars
// that the quality allows.
ScrollingBackgroundOverlaysLoaded::Layers ScrollingBackgroundOverlaysLoaded::ChooseLayers(int mission) {
    // Missions count from 1 and rows from 0, so mission 48 reads kSkies[47], the last row. Mission
    // 0, negative numbers and 49 upwards would index outside the table and get kPlainSky instead.
    const MissionSky& sky = mission >= 1 && mission <= std::ssize(kSkies) ? kSkies[mission - 1] : kPlainSky;
    Layers layers{Load(sky.opaque), Load(sky.rotating), {}};
    // Adds exactly three entries, nulls included, so the extra stars begin at index 3 for every
    // mission. At quality 5 the list ends up with seven.
    for (const Choice& choice : sky.transparent) layers.transparent.push_back(Load(choice));

    const int quality = Prefs().GetInt("QualityLevel", kDefaultQuality);
    for (const auto& [leastQuality, layer] : kExtraStars)
        if (quality >= leastQuality) layers.transparent.push_back(Load(layer));
    return layers;
}
