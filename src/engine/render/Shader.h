#pragma once

#include <optional>

#include "engine/math/Vector.h"
#include "engine/render/backend/Uploadable.h"
#include "engine/resources/Resources.h"

namespace engine {

class DataNode;
class Texture;

enum class Blend { Opaque, Alpha, Additive };

/// How triangles meet what is already drawn.
struct DrawState {
    Blend blend = Blend::Alpha;
    bool twoSided = true;
    bool depthTest = true;
    std::optional<bool> depthWrite;  ///< Unless given, only what is opaque writes depth.
    std::optional<int> queue;

    /// Takes the entry if it is one of these five.
    bool ReadEntry(const DataNode& entry);
};

/// The program of a material, with the parameters that it offers: Shaders/X.shader.yaml.
class Shader : public Uploadable {
public:
    enum class Kind { Float, Vector, Color, Texture };

    struct Value {
        Vec4 numbers;  ///< For a texture: scale in x and y, offset in z and w.
        Ref<Texture> texture;
        bool repeat = false;
        bool mipmaps = true;  ///< Choosing among them is slow on a software renderer.
    };
    struct Parameter {
        std::string name;
        Kind kind;
        Value initial;
    };

    /// Every shader has these two, in front of its own.
    static constexpr std::size_t kColor = 0, kMainTexture = 1;

    /// What a shader reads when it declares `uniform mat4 _Camera2World`. Whoever needs it sets it.
    static inline Mat4 mCameraToWorld;

    static Ref<Shader> Load(const std::string& path);
    static void ReadValue(const DataNode& node, Kind kind, Value& value);

    const std::string& Name() const { return m_Name; }
    const std::vector<Parameter>& Parameters() const { return m_Parameters; }
    std::optional<std::size_t> Find(std::string_view parameter) const;
    const DrawState& State() const { return m_State; }
    /// Meshes of a shader that reads neither normals nor which quad of the mesh a vertex belongs to can be merged into
    /// one draw, their vertices moved into the world.
    bool ReadsMeshSpace() const { return m_ReadsMeshSpace; }

    /// Whole GLSL ES programs, for a material with or without a main texture.
    std::string VertexSource(bool textured) const;
    std::string FragmentSource(bool textured) const;

private:
    std::string Source(std::string_view stage, const std::string& body, bool textured) const;

    std::string m_Name;
    std::vector<Parameter> m_Parameters;
    DrawState m_State;
    bool m_ReadsMeshSpace = false;
    std::string m_Varyings;
    std::string m_Vertex;
    std::string m_Fragment;
};

}  // namespace engine
