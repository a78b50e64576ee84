#pragma once

#include <map>

#include "engine/platform/Xml.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

/// An icon: a quad whose mesh is swapped for that of a named sprite. The atlas is the one that the material's picture
/// is named after; an icon changed before its object was first activated takes the one its material is named after.
class AtlasSprite : public engine::Component {
public:
    static void Describe(engine::Description<AtlasSprite>& type);

    void ApplyMesh(std::string_view spriteName);
    /// Shows m_SpriteName. On a failure, which is logged, the mesh stays.
    void ApplyMesh();
    /// Takes that atlas's material; the mesh stays.
    void SetAtlas(const std::string& atlasName);

    /// The root of the atlas's data file, read once; absent when it is missing or malformed.
    static engine::XmlNode GetDoc(const std::string& atlasName);
    static engine::XmlNode GetAtlasDataFileForName(const std::string& atlasName);
    static engine::Ref<engine::Material> GetAtlasMaterialForName(const std::string& atlasName);

    /// The atlases' folder as their data files name it; the resource path drops every "Resources/".
    static constexpr std::string_view mAssetFolder = "Resources/Atlases";

    std::string m_SpriteName;

private:
    using MeshesBySprite = std::map<std::string, engine::Ref<engine::Mesh>>;

    void OnCreate() override;
    void TakeAtlasFromTexture();
    engine::Ref<engine::Mesh> LoadMesh() const;

    static inline std::map<std::string, MeshesBySprite> mLoadedMeshes;
    static inline std::map<std::string, engine::XmlNode> mDocDataFiles;

    std::string m_AtlasName;
};
