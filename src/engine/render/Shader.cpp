/*
 * Loads a shader's description and assembles GLSL ES programs from it. Load collects the draw
 * state, the parameters with their initial values and the pieces of code. VertexSource and
 * FragmentSource hand a body to Source, which puts the header, the uniforms, the common code and
 * the varyings in front of it. Both stages thus see the same declarations and differ in the
 * defined stage name and the body.
 */
#include "engine/render/Shader.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

// Scale 1 and offset 0, which leave texture coordinates as they are.
const Shader::Value kPlainTexture{Vec4(1.f, 1.f, 0.f, 0.f)};

/// A parameter's kind shows in how its initial value is written.
Shader::Kind KindOf(const DataNode& initial) {
    // A list is a Vector, "#ff0000" a Color and 0.5 a Float. A texture has to be written as null
    // or a map, since a bare path would count as a Float.
    if (initial.IsNull() || initial.IsMap()) return Shader::Kind::Texture;
    if (initial.IsList()) return Shader::Kind::Vector;
    return initial.AsString().starts_with('#') ? Shader::Kind::Color : Shader::Kind::Float;
}

void ReadTexture(const DataNode& node, Shader::Value& value) {
    // Anything but a map gives the texture alone; scale, offset and flags stay as the caller set
    // them.
    if (!node.IsMap()) return Field<Ref<Texture>>::Read(node, value.texture, nullptr);
    node.AllowOnly({"texture", "scale", "offset", "repeat", "mipmaps"});
    if (const DataNode* texture = node.Find("texture")) Field<Ref<Texture>>::Read(*texture, value.texture, nullptr);
    if (const DataNode* scale = node.Find("scale"))
        value.numbers = Vec4(scale->AsVec2(), value.numbers.z, value.numbers.w);
    // Replaces z and w only, as scale replaces x and y only, so either may be given alone: a scale
    // of 2 by 2 turns (1, 1, 0, 0) into (2, 2, 0, 0).
    if (const DataNode* offset = node.Find("offset")) value.numbers = Vec4(Vec2(value.numbers), offset->AsVec2());
    if (const DataNode* repeat = node.Find("repeat")) value.repeat = repeat->AsBool();
    if (const DataNode* mipmaps = node.Find("mipmaps")) value.mipmaps = mipmaps->AsBool();
}

std::string Declaration(const Shader::Parameter& parameter) {
    if (parameter.kind == Shader::Kind::Texture)
        return fmt::format("uniform sampler2D {0};\nuniform vec4 {0}_ST;\n", parameter.name);
    return fmt::format("uniform {} {};\n", parameter.kind == Shader::Kind::Float ? "float" : "vec4", parameter.name);
}

}  // namespace

// False means that the key is not part of the draw state and nothing was changed, so a caller can
// keep other keys in the same map.
bool DrawState::ReadEntry(const DataNode& entry) {
    const std::string& key = entry.Key();
    if (key == "blend") {
        blend = entry.AsEnum<Blend>();
    } else if (key == "twoSided") {
        twoSided = entry.AsBool();
    } else if (key == "depthTest") {
        depthTest = entry.AsBool();
    } else if (key == "depthWrite") {
        depthWrite = entry.AsBool();
    } else if (key == "queue") {
        queue = entry.AsInt();
    } else {
        return false;
    }
    return true;
}

Ref<Shader> Shader::Load(const std::string& path) {
    const auto file = Resources::Find(path, ".shader.yaml");
    if (!file) return nullptr;
    const DataNode root = DataNode::ParseFile(*file);
    root.AllowOnly({"blend", "twoSided", "depthTest", "depthWrite", "queue", "parameters", "include", "varyings",
                    "vertex", "fragment"});

    auto shader = std::make_shared<Shader>();
    shader->m_Name = std::filesystem::path(path).filename();
    // The result is ignored because the root also holds keys such as "vertex", which are read
    // below.
    for (const DataNode& entry : root.Entries()) shader->m_State.ReadEntry(entry);
    // The order must match kColor and kMainTexture. The shader's own parameters follow from index
    // 2.
    shader->m_Parameters = {{"_Color", Kind::Color, {Vec4(1.f)}}, {"_MainTex", Kind::Texture, kPlainTexture}};
    if (const DataNode* parameters = root.Find("parameters")) {
        for (const DataNode& entry : parameters->Entries()) {
            // Starting from the plain texture gives a texture entry without a scale 1 instead of
            // 0. The other kinds overwrite all four numbers.
            Parameter parameter{entry.Key(), KindOf(entry), kPlainTexture};
            ReadValue(entry, parameter.kind, parameter.initial);
            shader->m_Parameters.push_back(std::move(parameter));
        }
    }
    // A missing key gives an empty string, which makes "varyings" and "vertex" optional.
    const auto code = [&root](std::string_view key) { return root.Find(key) ? root.At(key).AsString() : ""; };
    if (const DataNode* include = root.Find("include")) {
        const std::optional<std::string> functions = Resources::ReadText(include->AsString(), ".glsl");
        if (!functions) include->Fail("there is no such .glsl file");
        shader->m_Varyings = *functions;
    }
    // Appended after the included functions, because GLSL needs a function declared before it is
    // called.
    shader->m_Varyings += code("varyings");
    shader->m_Vertex = code("vertex");
    shader->m_Fragment = root.At("fragment").AsString();
    // A plain text search: "WorldNormal" counts in the vertex code alone, "QuadNumber()" in the
    // varyings and the included functions.
    shader->m_ReadsMeshSpace = shader->m_Vertex.find("WorldNormal") != std::string::npos ||
                               shader->m_Varyings.find("QuadNumber()") != std::string::npos;
    return shader;
}

void Shader::ReadValue(const DataNode& node, Kind kind, Value& value) {
    switch (kind) {
        case Kind::Float: value.numbers = Vec4(node.AsFloat(), 0.f, 0.f, 0.f); return;
        case Kind::Vector: value.numbers = node.AsVec4(); return;
        case Kind::Texture: return ReadTexture(node, value);
        case Kind::Color: {
            const Color color = node.AsColor();
            value.numbers = Vec4(color.r, color.g, color.b, color.a);
        }
    }
}

std::optional<std::size_t> Shader::Find(std::string_view parameter) const {
    const auto found = std::ranges::find(m_Parameters, parameter, &Parameter::name);
    if (found == m_Parameters.end()) return std::nullopt;
    // An index into Parameters(): "_MainTex" gives 1.
    return found - m_Parameters.begin();
}

std::string Shader::VertexSource(bool textured) const {
    // The shader's own code runs after StandardVertex, so it can build on what that has set.
    return Source("VERTEX", "StandardVertex();\n" + m_Vertex, textured);
}

std::string Shader::FragmentSource(bool textured) const {
    return Source("FRAGMENT", m_Fragment, textured);
}

std::string Shader::Source(std::string_view stage, const std::string& body, bool textured) const {
    // Half precision is slower on a software renderer, not faster.
    std::string source = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n", stage);
    if (textured) source += "#define TEXTURED\n";
    // "_Color" comes with the vertices, so that tinted copies of a material share a draw.
    for (std::size_t i = kMainTexture; i < m_Parameters.size(); ++i) source += Declaration(m_Parameters[i]);
    source += Resources::ReadText("Shaders/Common", ".glsl").value_or("");
    return fmt::format("{}{}\nvoid main() {{\n#line 1\n{}\n}}\n", source, m_Varyings, body);
}

}  // namespace engine
