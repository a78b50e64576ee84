#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

class Mesh;
class Shader;
class Texture;
class Uploadable;

/// The places of the inputs of Shaders/Common.glsl.
enum Attribute : GLuint { kPosition, kNormalAndGlow, kUv, kVertexColor, kFirstRow, kTint = kFirstRow + 3 };

/// Points an attribute at floats in the bound buffer.
void PointAttribute(GLuint attribute, int floats, std::size_t stride, std::size_t offset, bool perInstance = false);

/// The context's copies of textures, meshes and shaders, made when they are first drawn.
class GlResources {
public:
    struct Program {
        GLuint name = 0;  ///< 0 when it did not compile.
        GLint viewProjection = -1, eye = -1, lightDirection = -1, lightColors = -1, time = -1, cameraToWorld = -1;
        GLint mainVisible = -1;         ///< Only a shader that trims its quads to the main texture reads it.
        std::vector<GLint> parameters;  ///< For a texture, the place of its scale and offset.
        int lastPass = -1;              ///< The pass for which the uniforms of the view are set.
    };

    GlResources() = default;
    GlResources(const GlResources&) = delete;
    ~GlResources();

    /// A picture as it goes to the context: each level bottom row first, with its colours multiplied by alpha. Made on
    /// any thread, and it takes the texture's decoded pixels.
    static std::vector<Image> PrepareLevels(const Texture& texture, bool mipmaps);

    /// Binds to the active unit, uploading the prepared levels if they are given and the texture needs them.
    /// The mipmaps are made when they are first wanted.
    void BindTexture(const Texture& texture, bool mipmaps, std::vector<Image>* prepared = nullptr);
    /// True when the next bind uploads the texture.
    bool WillUpload(const Texture& texture) const;
    void BindMesh(const Mesh& mesh);
    Program& ProgramOf(const Shader& shader, bool textured);
    /// Frees the copies whose originals are gone.
    void Sweep();
    /// Frees the copies of the textures that this call is not given, the next scene's, if they were not bound since
    /// the last call or the last call was given them: a scene's, which the next scene's renderers lack. One that is
    /// bound again is made anew.
    void FreeIdleTextures(std::vector<std::uint32_t> sceneTextures);
    /// Counts these among the textures that the last call was given.
    void AddSceneTextures(const std::vector<std::uint32_t>& textures);

private:
    struct Copy {
        std::weak_ptr<const Uploadable> original;
        std::uint32_t version = 0;
        bool hasMipmaps = false;
        int boundIn = 0;  ///< The last period between calls of FreeIdleTextures in which the texture was bound.
        GLuint texture = 0, vertexArray = 0;
        std::array<GLuint, 2> buffers{};
        std::array<std::unique_ptr<Program>, 2> programs;
    };

    Copy& CopyOf(const Uploadable& original);
    static void Free(Copy& copy);

    std::map<std::uint32_t, Copy> m_Copies;
    int m_Period = 0;
    std::vector<std::uint32_t> m_SceneTextures;  ///< Sorted, as the last call of FreeIdleTextures was given them.
};

}  // namespace engine
