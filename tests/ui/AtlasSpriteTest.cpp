/*
 * Checks how an atlas icon turns a sprite name into a mesh, and what is logged when the atlas has
 * no data file. The icons come from Icon, which makes their atlas name follow the material; Shown
 * reads back the mesh that ApplyMesh has set. The last test needs no session, as it only compares
 * the names that the tables return.
 */
#include <fmt/format.h>

#include "engine/render/MeshRenderer.h"
#include "support/GameTest.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/atlas/SpriteNames.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class AtlasSpriteTest : public GameTest {
protected:
    /// An icon of an atlas whose material has no picture, so that the atlas is named after the material.
    Object& Icon(std::string_view atlas) {
        return Build(
            fmt::format("components: {{MeshRenderer: {{mesh: Meshes/Basic/Sphere, material: Atlases/{0}/{0}}}, "
                        "AtlasSprite: }}",
                        atlas));
    }
    static Ref<Mesh> Shown(Object& icon) { return icon.Get<MeshRenderer>()->GetMesh(); }
};

TEST_F(AtlasSpriteTest, MeshesNamedWithBackslashesPrefixesAndEndingsLoadAndAreShared) {
    Object &first = Icon("Legacy"), &second = Icon("Legacy");
    // One icon gets the name as an argument and the other from its field, and both must end up
    // with the same mesh object, not merely an equal one.
    first.Get<AtlasSprite>()->ApplyMesh("Ring");
    second.Get<AtlasSprite>()->m_SpriteName = "Ring";
    second.Get<AtlasSprite>()->ApplyMesh();
    EXPECT_EQ(Shown(first), Resources::Load<Mesh>("Meshes/Basic/Ring"));
    EXPECT_EQ(Shown(second), Shown(first));
    second.Get<AtlasSprite>()->ApplyMesh("Quad");
    EXPECT_EQ(Shown(second), Resources::Load<Mesh>("Meshes/Basic/Quad"));
}

TEST_F(AtlasSpriteTest, AnAtlasWithoutItsDataFileIsReportedOnceAndThenAtEveryUse) {
    Object& icon = Icon("Lost");
    const Ref<Mesh> before = Shown(icon);
    testing::internal::CaptureStderr();
    icon.Get<AtlasSprite>()->ApplyMesh("Ring");
    icon.Get<AtlasSprite>()->ApplyMesh("Quad");
    const std::string log = testing::internal::GetCapturedStderr();
    // One error for the missing file and one for each of the two ApplyMesh calls. The count is
    // compared when the fixture is destroyed, so it may be set after the errors occurred.
    ExpectLoggedErrors(3);
    EXPECT_EQ(Shown(icon), before);
    EXPECT_THAT(log, HasSubstr("xmlFile 'Atlases/Lost/Lost_Data' is null"));
    // The first and the last occurrence are the same, so the text appears once. Below, two
    // different positions show that the other message came more than once.
    EXPECT_EQ(log.find("xmlFile"), log.rfind("xmlFile"));
    const std::size_t failed = log.find("Failed to load data for 'Lost'");
    ASSERT_NE(failed, std::string::npos);
    EXPECT_NE(log.rfind("Failed to load data for 'Lost'"), failed);
}

// Covers names with blanks in place of underscores, one that keeps its underscore, and values past
// the end of a table: 61 still has a name among the weapon icons, while 62 gives an empty string.
TEST(SpriteNames, AreTheMembersNamesSaveForAFewWithBlanks) {
    const struct {
        std::string name, expected;
    } cases[] = {
        {Atlas_HUDIcons::GetSpriteNameString(Atlas_HUDIcons::SpriteNames::Ship_Icon_Curve), "Ship Icon Curve"},
        {Atlas_HUDIcons::GetSpriteNameString(Atlas_HUDIcons::SpriteNames::PauseButton_Add), "PauseButton Add"},
        {Atlas_HUDIcons::GetSpriteNameString(Atlas_HUDIcons::SpriteNames::HUDIcons_PauseBack), "HUDIcons_PauseBack"},
        {Atlas_HUDIconsGray::GetSpriteNameString(Atlas_HUDIconsGray::SpriteNames::Health_Bar), "Health Bar"},
        {Atlas_HUDParts::GetSpriteNameString(Atlas_HUDParts::SpriteNames::Help_Icon_Curve), "Help Icon Curve"},
        {Atlas_HUDParts::GetSpriteNameString(Atlas_HUDParts::SpriteNames{0}), "SpecialWeaponIcon_LaserNova"},
        {Atlas_WeaponIcons::GetSpriteNameString(Atlas_WeaponIcons::SpriteNames{0}), "PauseButton_Full"},
        {Atlas_WeaponIcons::GetSpriteNameString(Atlas_WeaponIcons::SpriteNames{61}), "WeaponIcon_WaveBlade"},
        {Atlas_WeaponIcons::GetSpriteNameString(Atlas_WeaponIcons::SpriteNames{62}), ""},
        {Atlas_WeaponBays::GetSpriteNameString(Atlas_WeaponBays::SpriteNames{3}), ""},
        {Atlas_WeaponProjectiles::GetSpriteNameString(Atlas_WeaponProjectiles::SpriteNames{17}),
         "WeaponParticles_UniversalProjectile_WaveBlade"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(name, expected);
}

}  // namespace
