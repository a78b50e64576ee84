/*
 * Builds materials from data or from a shader and gives access to their values by parameter name.
 * The values lie in the order of the shader's parameters, so an index from Shader::Find serves for
 * both lists. Reading starts from a fresh material or a clone of a base and then overwrites only
 * what the data lists. BatchKey hashes the result on demand and keeps it until a setter resets it
 * to 0.
 */
#include "engine/render/Material.h"

#include <fmt/core.h>

#include <bit>
#include <filesystem>

#include "engine/render/Texture.h"
#include "engine/resources/BaseChain.h"

namespace engine {
namespace {

Color AsColor(Vec4 numbers) {
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Ref<Material> StartingPoint(const DataNode& node) {
    const DataNode* base = node.Find("extends");
    if (base && node.Find("shader")) node.At("shader").Fail("a material that extends another has that one's shader");
    // The clone keeps the entries that are read afterwards from changing the base.
    if (base) return LoadBase<Material>(*base)->Clone();
    const DataNode& name = node.At("shader");
    Ref<Shader> shader = Resources::Load<Shader>("Shaders/" + name.AsString());
    if (!shader) name.Fail(fmt::format("there is no shader \"{}\"", name.AsString()));
    return std::make_shared<Material>(std::move(shader));
}

}  // namespace

// m_State is read through m_Shader, as the argument has been moved from by then. This relies on
// m_Shader being declared before m_State.
Material::Material(Ref<Shader> shader) : m_Shader(std::move(shader)), m_State(m_Shader->State()) {
    for (const Shader::Parameter& parameter : m_Shader->Parameters()) m_Values.push_back(parameter.initial);
}

Ref<Material> Material::Load(const std::string& path) {
    const auto file = Resources::Find(path, ".material.yaml");
    if (!file) return nullptr;
    Ref<Material> material = Read(DataNode::ParseFile(*file));
    material->m_Name = std::filesystem::path(path).filename();
    return material;
}

Ref<Material> Material::Read(const DataNode& node) {
    Ref<Material> material = StartingPoint(node);
    // A clone brings along the base's name and perhaps its finished batch key. Neither fits once
    // the entries below have changed the values.
    material->m_Name.clear();
    material->m_BatchKey = 0;
    const Shader& shader = *material->m_Shader;
    for (const DataNode& entry : node.Entries()) {
        // ReadEntry comes before the search among the parameters, so an entry that it accepts is
        // never looked up in the shader.
        if (entry.Key() == "extends" || entry.Key() == "shader" || material->m_State.ReadEntry(entry)) continue;
        const auto index = shader.Find(entry.Key());
        if (!index) entry.Fail(fmt::format("the shader {} has no such parameter", shader.Name()));
        Shader::ReadValue(entry, shader.Parameters()[*index].kind, material->m_Values[*index]);
    }
    return material;
}

Color Material::GetColor() const {
    return AsColor(m_Values[Shader::kColor].numbers);
}

void Material::SetColor(Color color) {
    // The batch key stays valid here, because BatchKey leaves this value out. Materials that
    // differ only in tint can thus share a draw.
    m_Values[Shader::kColor].numbers = Vec4(color.r, color.g, color.b, color.a);
}

Color Material::GetColor(std::string_view parameter) const {
    return AsColor(GetVector(parameter));
}

void Material::SetColor(std::string_view parameter, Color color) {
    SetVector(parameter, Vec4(color.r, color.g, color.b, color.a));
}

Vec4 Material::GetVector(std::string_view parameter) const {
    const auto index = m_Shader->Find(parameter);
    return index ? m_Values[*index].numbers : Vec4();
}

void Material::SetVector(std::string_view parameter, Vec4 value) {
    if (const auto index = m_Shader->Find(parameter)) m_Values[*index].numbers = value;
    m_BatchKey = 0;
}

Ref<Texture> Material::GetTexture(std::string_view parameter) const {
    const auto index = m_Shader->Find(parameter);
    return index ? m_Values[*index].texture : nullptr;
}

void Material::SetTexture(std::string_view parameter, Ref<Texture> texture) {
    if (const auto index = m_Shader->Find(parameter)) m_Values[*index].texture = std::move(texture);
    m_BatchKey = 0;
}

Vec2 Material::TextureOffset(std::string_view parameter) const {
    const Vec4 placement = GetVector(parameter);
    // A texture's four numbers hold the scale in x and y and the offset in z and w: a scale of (2,
    // 3) with an offset of (0.5, 0) is (2, 3, 0.5, 0).
    return {placement.z, placement.w};
}

void Material::SetTextureOffset(std::string_view parameter, Vec2 offset) {
    // The whole vector is written at once, so the scale is read back first to survive.
    SetVector(parameter, Vec4(TextureScale(parameter), offset));
}

Vec2 Material::TextureScale(std::string_view parameter) const {
    return Vec2(GetVector(parameter));
}

void Material::SetTextureScale(std::string_view parameter, Vec2 scale) {
    SetVector(parameter, Vec4(scale, TextureOffset(parameter)));
}

std::uint64_t Material::BatchKey() const {
    if (m_BatchKey != 0) return m_BatchKey;
    std::uint64_t key = 0;
    const auto mix = [&key](std::uint32_t word) {
        // Adding 1 lets a word of zero change the key too, even at the start, where the key itself
        // is 0. The shift then brings high bits down, so that they affect the words that follow.
        key = (key + word + 1) * 0x9e3779b97f4a7c15u;
        key ^= key >> 29;
    };
    mix(m_Shader->Id());
    for (std::size_t i = Shader::kMainTexture; i < m_Values.size(); ++i) {
        // The bits are compared, not the numbers, so 0 and -0 give different keys.
        for (int part = 0; part < 4; ++part) mix(std::bit_cast<std::uint32_t>(m_Values[i].numbers[part]));
        mix(m_Values[i].texture ? m_Values[i].texture->Id() : 0);
        mix(m_Values[i].repeat);
        mix(m_Values[i].mipmaps);
    }
    return m_BatchKey = key;
}

}  // namespace engine
