/*
 * Applies each name in the sprite tables to an icon of that atlas, and checks that it brings up a
 * mesh that no earlier name of the table gave.
 */
#include <fmt/core.h>

#include <set>

#include "engine/render/MeshRenderer.h"
#include "support/GameTest.h"
#include "ui/atlas/AtlasSprite.h"
#include "ui/atlas/SpriteNames.h"

using namespace engine;

namespace {

class AtlasArt : public GameTest {
protected:
    template <class Table>
    void ExpectEverySprite(std::string_view atlas) {
        Object& icon =
            Build(fmt::format("components: {{MeshRenderer: {{material: Atlases/{0}/{0}}}, AtlasSprite: {{}}}}", atlas));
        // Null counts as seen from the start, so a name that leaves the icon without a mesh fails
        // at the insert. A name that leaves the former mesh in place fails too, as a duplicate.
        std::set<Ref<Mesh>> seen{nullptr};
        for (const EnumMember& member : EnumMembers<typename Table::SpriteNames>()) {
            // The one icon is used again for each name, so its mesh is compared right after the
            // change.
            icon.Get<AtlasSprite>()->ApplyMesh(Table::GetSpriteNameString(typename Table::SpriteNames(member.value)));
            EXPECT_TRUE(seen.insert(icon.Get<MeshRenderer>()->GetMesh()).second) << atlas << ": " << member.name;
        }
    }
};

}  // namespace

TEST_F(AtlasArt, EveryNameInTheTablesHasASpriteOfItsOwn) {
    ExpectEverySprite<Atlas_HUDIcons>("HUDIcons");
    ExpectEverySprite<Atlas_HUDIconsGray>("HUDIconsGray");
    ExpectEverySprite<Atlas_HUDParts>("HUDParts");
    ExpectEverySprite<Atlas_InAppItems>("InAppItems");
    ExpectEverySprite<Atlas_MissionTreeIcons>("MissionTreeIcons");
    ExpectEverySprite<Atlas_SkillTreeIcons>("SkillTreeIcons");
    ExpectEverySprite<Atlas_WeaponBays>("WeaponBays");
    ExpectEverySprite<Atlas_WeaponIcons>("WeaponIcons");
    ExpectEverySprite<Atlas_WeaponProjectiles>("WeaponProjectiles");
}
