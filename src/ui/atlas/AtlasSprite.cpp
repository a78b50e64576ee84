/*
 * Resolves an atlas name and a sprite name to a mesh by way of the atlas's XML data file, and puts
 * that mesh on the object's renderer. The atlas name normally comes from the material's texture,
 * in OnCreate or after SetAtlas. Parsed files and loaded meshes sit in static maps, so all sprites
 * share them and a repeated icon costs only a lookup.
 */
#include "ui/atlas/AtlasSprite.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Description.h"

using namespace engine;

ENGINE_COMPONENT(AtlasSprite);

namespace {

/// With forward slashes, and without any of `prefix`.
std::string ResourcePath(std::string path, std::string_view prefix) {
    // Has to come first, as the prefixes are written with forward slashes.
    std::ranges::replace(path, '\\', '/');
    // Searches from the start after each cut, until none is left. The prefix must not be empty,
    // since an empty one would be found forever.
    for (std::size_t at; (at = path.find(prefix)) != std::string::npos;) path.erase(at, prefix.size());
    return path;
}

/// A data file may name a mesh as a tool on another system saw it, with an ending and a project prefix.
std::string MeshResourcePath(const std::string& path) {
    // "Assets\Resources\Icons\Ship.fbx" becomes "Icons/Ship". A path without a dot is kept whole,
    // because rfind then gives npos.
    return ResourcePath(path.substr(0, path.rfind('.')), "Assets/Resources/");
}

/// The atlas's files, without their endings.
std::string AtlasPath(const std::string& atlasName) {
    // An atlas called "Hud" gives "Atlases/Hud/Hud", which is the material's path; the data file
    // adds "_Data".
    return ResourcePath(fmt::format("{}/{}/{}", AtlasSprite::mAssetFolder, atlasName, atlasName), "Resources/");
}

}  // namespace

void AtlasSprite::Describe(Description<AtlasSprite>& type) {
    type.Needs<MeshRenderer>();
    type.Field("m_SpriteName", &AtlasSprite::m_SpriteName);
}

void AtlasSprite::OnCreate() {
    TakeAtlasFromTexture();
}

void AtlasSprite::TakeAtlasFromTexture() {
    const Ref<Texture> texture = Owner().Get<MeshRenderer>()->SharedMaterial()->GetTexture();
    if (!texture) return;
    m_AtlasName = texture->Name();
    // The result is dropped: the call fills the cache, so that the first ApplyMesh need not read
    // the file.
    GetDoc(m_AtlasName);
}

void AtlasSprite::SetAtlas(const std::string& atlasName) {
    const Ref<Material> material = GetAtlasMaterialForName(atlasName);
    if (!material) return;
    Owner().Get<MeshRenderer>()->SetSharedMaterial(material);
    // The name is taken from the new material's texture, not from the argument.
    TakeAtlasFromTexture();
}

void AtlasSprite::ApplyMesh(std::string_view spriteName) {
    m_SpriteName = spriteName;
    ApplyMesh();
}

void AtlasSprite::ApplyMesh() {
    MeshRenderer& renderer = *Owner().Get<MeshRenderer>();
    if (m_AtlasName.empty()) m_AtlasName = renderer.SharedMaterial()->Name();
    // A reference into the cache, so the load below fills the entry itself. After a failure the
    // entry stays null, and the next call tries again.
    Ref<Mesh>& mesh = mLoadedMeshes[m_AtlasName][m_SpriteName];
    if (!mesh) mesh = LoadMesh();
    if (mesh) renderer.SetMesh(mesh);
}

Ref<Mesh> AtlasSprite::LoadMesh() const {
    const XmlNode atlas = GetDoc(m_AtlasName);
    if (!atlas) {
        Log::Error("Failed to load data for '{}'", m_AtlasName);
        return nullptr;
    }
    const XmlNode sprite = atlas.ChildWith("Sprite", "Name", m_SpriteName);
    if (!sprite) {
        Log::Error("Could not find m_SpriteName '{}'", m_SpriteName);
        return nullptr;
    }
    const std::string path = MeshResourcePath(sprite.Attribute("Mesh").value_or(""));
    Ref<Mesh> mesh = Resources::Load<Mesh>(path);
    if (!mesh) Log::Error("Failed to load mesh '{}'", path);
    return mesh;
}

XmlNode AtlasSprite::GetDoc(const std::string& atlasName) {
    // An absent root is stored too, so a bad file is read and logged once through here, unlike a
    // mesh that fails to load.
    const auto [entry, isNew] = mDocDataFiles.try_emplace(atlasName);
    if (isNew) entry->second = GetAtlasDataFileForName(atlasName);
    return entry->second;
}

XmlNode AtlasSprite::GetAtlasDataFileForName(const std::string& atlasName) {
    const std::string path = AtlasPath(atlasName) + "_Data";
    XmlNode root = XmlNode::Parse(Resources::ReadText(path, ".xml").value_or(""));
    if (!root) Log::Error("xmlFile '{}' is null", path);
    return root;
}

Ref<Material> AtlasSprite::GetAtlasMaterialForName(const std::string& atlasName) {
    return Resources::Load<Material>(AtlasPath(atlasName));
}
