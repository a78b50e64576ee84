/*
 * Links names fixed in code to resource paths held in scene data. An enumerator's number selects
 * an entry of m_Resources, GetPathForIndex turns that entry into a path, and one of the static
 * getters loads it as the kind the caller wants. The getters work through mSelf, so a list must
 * have been created in the scene before the first lookup. The enum and the data must keep the same
 * order, as nothing compares a name with its entry.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/scene/Component.h"

namespace engine {
// Declared only, since the getters merely name these types inside Ref. Code that uses what it gets
// back needs their full headers.
class Material;
class Texture;
}  // namespace engine

/// Turns the names of the backdrop's materials and of the planet templates into resources, loaded only when asked for.
class ResourcePathList : public engine::Component {
public:
    // The position is the index, counted from 0. A name added, removed or moved in the middle
    // shifts all that follow, and the list in the data has to change in the same way, or lookups
    // quietly return a neighbour's resource.
    enum class ResourceIndex {
        Additive_Masses_Mission2_SpiralUniverse_mat,
        Additive_Masses_Mission32_LargeWhiteStar_mat,
        Additive_Nebulae_Mission10_GradientYellowAndGreenNebula_mat,
        Additive_Nebulae_Mission12_GlossyYellowAndGreenGradientNebula_mat,
        Additive_Nebulae_Mission13_GlossyOrangeAndRedGradient_mat,
        Additive_Nebulae_Mission14_OrangeAndRedGradient_mat,
        Additive_Nebulae_Mission15_OrangeAndGreenGradientNebula_mat,
        Additive_Nebulae_Mission18_YellowNebula_mat,
        Additive_Nebulae_Mission19_YellowOrangeGradientNebula_mat,
        Additive_Nebulae_Mission21_OrangeNebulaGradient_mat,
        Additive_Nebulae_Mission23_YellowOrangeGradient_mat,
        Additive_Nebulae_Mission24_BlueAndPurpleNebula_mat,
        Additive_Nebulae_Mission25_PurpleAndWhiteNebulaGradient_mat,
        Additive_Nebulae_Mission26_GlossyBlueNebula_mat,
        Additive_Nebulae_Mission27_VerticalPurpleNebula_mat,
        Additive_Nebulae_Mission28_FluffyPurpleNebula_mat,
        Additive_Nebulae_Mission29_FluffyPurpleNebula_mat,
        // Names are sorted by character, not by mission number: "Mission29" comes before
        // "Mission2_" because a digit sorts before an underscore. A new name goes where this order
        // puts it, and its entry at the same place in the data.
        Additive_Nebulae_Mission2_LightAndDarkBlueNebula_mat,
        Additive_Nebulae_Mission31_StringyNebula_mat,
        Additive_Nebulae_Mission34_LightBlueNebula_mat,
        Additive_Nebulae_Mission35_LightBlueNebula_mat,
        Additive_Nebulae_Mission36_YellowNebula_mat,
        Additive_Nebulae_Mission37_YellowNebula_mat,
        Additive_Nebulae_Mission38_BlueNebula_mat,
        Additive_Nebulae_Mission39_WhiteAndBlueNebula_mat,
        Additive_Nebulae_Mission40_YellowNebula_mat,
        Additive_Nebulae_Mission41_YellowNebula_mat,
        Additive_Nebulae_Mission42_YellowNebula_mat,
        Additive_Nebulae_Mission43_YellowNebula_mat,
        Additive_Nebulae_Mission46_GrayAndTealNebula_mat,
        Additive_Nebulae_Mission48_YellowAndRedNebula_mat,
        Additive_Nebulae_Mission7_GradientYellowAndOrangeNebula_mat,
        Additive_Nebulae_Mission8_GradientYellowAndOrangeNebula_mat,
        Additive_Nebulae_Mission9_GradientYellowAndRedNebula_mat,
        // This is position 34, after the 2 masses and 32 nebulae that come first.
        Additive_Stars_BaseStarsThinnedx1_mat,
        Additive_Stars_BaseStarsThinnedx2_mat,
        Additive_Stars_BaseStarsThinnedx3_mat,
        Additive_Stars_BaseStarsThinnedx4_mat,
        Opaque_BaseStars_mat,
        // Mission numbers cannot be turned into positions by adding an offset. Besides the sorting
        // there are gaps: Mission21 is at 47 and Mission23 follows at 48, with nothing for 22.
        Opaque_Mission13_OrangeStars_mat,
        Opaque_Mission14_OrangeStars_mat,
        Opaque_Mission15_WhiteStars_mat,
        Opaque_Mission16_BrightGreenStarfield_mat,
        Opaque_Mission17_GreenStars_mat,
        Opaque_Mission18_ThickStars_mat,
        Opaque_Mission19_ThickStarsDistant_mat,
        Opaque_Mission20_ThinStars_mat,
        Opaque_Mission21_ThinStars_mat,
        Opaque_Mission23_ThinStars_mat,
        Opaque_Mission24_Bluestars_mat,
        Opaque_Mission25_BluePurpleStarsGradient_mat,
        Opaque_Mission26_ThinStars_mat,
        Opaque_Mission27_BrightStars_mat,
        Opaque_Mission28_BrightPurpleStars_mat,
        Opaque_Mission29_PurpleStars_mat,
        Opaque_Mission30_DarkBlueIndoor_mat,
        Opaque_Mission31_FusciaGalaxy_mat,
        Opaque_Mission32_PartialFusciaGalaxy_mat,
        Opaque_Mission34_ThinStars_mat,
        Opaque_Mission35_ThinStars_mat,
        Opaque_Mission36_ThinStars_mat,
        Opaque_Mission37_ThinStars_mat,
        Opaque_Mission38_Stars_mat,
        Opaque_Mission39_Stars_mat,
        Opaque_Mission3_BlueStarfield_mat,
        Opaque_Mission40_stars_mat,
        Opaque_Mission41_Stars_mat,
        Opaque_Mission42_Stars_mat,
        Opaque_Mission43_Stars_mat,
        Opaque_Mission44_Stars_mat,
        Opaque_Mission45_Stars_mat,
        Opaque_Mission46_Stars_mat,
        Opaque_Mission47_Stars_mat,
        Opaque_Mission48_Stars_mat,
        Opaque_Mission4_BlueAndGreenStarField_mat,
        Opaque_Mission5_BrightYellowStarfield_mat,
        Opaque_Mission6_StarsAndPlanet_mat,
        Opaque_Mission7_YellowStars_mat,
        // Positions 78 to 83 are templates, meant for GetObject. All the other names end in "_mat"
        // and belong to GetMaterial.
        Planet_Managers_PF_BrightFushiaSunManager_prefab,
        Planet_Managers_PF_DarkSunManager_prefab,
        Planet_Managers_PF_EarthManager_prefab,
        Planet_Managers_PF_LargeBrightSunManager_prefab,
        Planet_Managers_PF_PaleIcePlanetManager_prefab,
        Planet_Managers_PF_PurpleIcePlanetManager_prefab,
        Transparent_Masses_Mission11_LargeYellowStar_mat,
        Transparent_Masses_Mission20_LargeYellowStar_mat,
        Transparent_Masses_Mission40_YellowStar_mat,
        Transparent_Stars_Mission15_AsteroidField_mat,
        Transparent_Stars_Mission17_SpiralNebula_mat,
        Transparent_Stars_Mission21_AsteroidField_mat,
        Transparent_Stars_Mission35_AsteroidField_mat,
        Transparent_Stars_Mission39_AsteroidField_mat,
        Transparent_Stars_Mission3_Asteroidfield_mat,
        Transparent_Stars_Mission45_AsteroidField_mat,
        Transparent_Stars_Mission46_AsteroidField_mat,
        Transparent_Stars_Mission47_AsteroidField_mat,
        Transparent_Stars_Mission9_AsteroidField_mat,
        // The last position is 97, so a complete list has 98 entries. With a shorter one, the
        // names past its end give an empty path.
        Transparent_Stars_ScatteredAsteroids_mat,
    };

    // Makes m_Resources a field that scene data can fill.
    static void Describe(engine::Description<ResourcePathList>& type);

    /// Each gives null without a list in the scene, and for a resource that is missing or of another kind.
    static engine::Object* GetObject(ResourceIndex index);
    // The kind comes from the getter that is called and not from the index, so the caller has to
    // know what stands behind a name.
    static engine::Ref<engine::Material> GetMaterial(ResourceIndex index);
    static engine::Ref<engine::Texture> GetTexture2D(ResourceIndex index);

    /// The entry without its last ending, and with slashes between folders. Empty beyond the list.
    std::string GetPathForIndex(ResourceIndex index) const;

    // Set when a list is created, so a lookup before that finds nothing. If a second list is
    // created, it takes over from the first.
    static inline engine::Handle<ResourcePathList> mSelf;

private:
    void OnCreate() override;

    // Entries stay as they were written. The ending is cut and backslashes are turned on each
    // lookup, in a copy.
    std::vector<std::string> m_Resources;  ///< In the order of ResourceIndex, each with one ending: "Sky/Stars.mat".
};
