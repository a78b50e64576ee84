/*
 * Cuts faces into triangles, gathers them by glow into primitives with shared vertices, and packs
 * everything as a header, a JSON chunk and a binary chunk. Primitive::Add() turns over z and v,
 * while EncodeGltf() reverses the winding; the two must change together.
 */
#include "bake/mesh/Gltf.h"

#include <array>
#include <glm/common.hpp>
#include <map>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace bake {
namespace {

constexpr int kFloat = 5126, kUnsignedInt = 5125;

struct Primitive {
    std::vector<Vec3> positions, normals;
    std::vector<Vec2> uvs;
    std::vector<Vec4> colors;
    std::vector<std::uint32_t> indices;
    // From a vertex's position, normal, uv and colour to its index, so that only vertices equal in
    // all twelve numbers are shared.
    std::map<std::array<float, 12>, std::uint32_t> known;

    void Add(const Vertex& v) {
        const Vec3 p = v.position, n = v.normal;
        // Clamped before the lookup, so colours that differ only beyond the range become one
        // vertex.
        const Vec4 c = glm::clamp(v.color, 0.f, 1.f);
        const auto [place, isNew] =
            known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z, v.uv.x, v.uv.y, c.x, c.y, c.z, c.w}, positions.size());
        indices.push_back(place->second);
        if (!isNew) return;
        positions.emplace_back(p.x, p.y, -p.z);
        normals.emplace_back(n.x, n.y, -n.z);
        uvs.emplace_back(v.uv.x, 1.f - v.uv.y);
        colors.push_back(c);
    }
};

/// Appends the values to the buffer and answers the number of their accessor.
template <class T>
std::size_t AddAccessor(json& file, std::string& buffer, const std::vector<T>& values, const char* type,
                        int component) {
    // Serves as the number of the buffer view as well, because both lists grow by one in each
    // call.
    const std::size_t index = file["accessors"].size(), length = values.size() * sizeof(T);
    file["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", length}});
    file["accessors"].push_back(
        {{"bufferView", index}, {"componentType", component}, {"count", values.size()}, {"type", type}});
    // All the element types used are made of four-byte values, so each array starts and ends on a
    // multiple of four without padding.
    buffer.append(reinterpret_cast<const char*>(values.data()), length);
    return index;
}

void AddPrimitive(json& file, std::string& buffer, const Primitive& primitive, float glow) {
    json entry;
    entry["attributes"]["POSITION"] = AddAccessor(file, buffer, primitive.positions, "VEC3", kFloat);
    Vec3 low = primitive.positions.front(), high = low;
    for (const Vec3& position : primitive.positions) low = glm::min(low, position), high = glm::max(high, position);
    // glTF requires these bounds for positions. They must be set before the next AddAccessor()
    // call, as back() means the newest accessor.
    file["accessors"].back()["min"] = {low.x, low.y, low.z};
    file["accessors"].back()["max"] = {high.x, high.y, high.z};
    entry["attributes"]["NORMAL"] = AddAccessor(file, buffer, primitive.normals, "VEC3", kFloat);
    entry["attributes"]["TEXCOORD_0"] = AddAccessor(file, buffer, primitive.uvs, "VEC2", kFloat);
    entry["attributes"]["COLOR_0"] = AddAccessor(file, buffer, primitive.colors, "VEC4", kFloat);
    entry["indices"] = AddAccessor(file, buffer, primitive.indices, "SCALAR", kUnsignedInt);
    entry["material"] = file["materials"].size();
    file["materials"].push_back({{"emissiveFactor", {glow, glow, glow}}});
    file["meshes"][0]["primitives"].push_back(entry);
}

// Four bytes, lowest first, as the binary format wants: 2 becomes 02 00 00 00.
std::string Word(std::size_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}

}  // namespace

std::string EncodeGltf(const Mesh& mesh) {
    std::map<float, Primitive> byGlow;
    for (const Face& face : mesh.faces) {
        for (std::size_t i = 2; i < face.corners.size(); ++i) {
            // A fan from the first corner with the other two swapped, because negating z turns the
            // winding round. A quad gives 0 2 1 and 0 3 2.
            const Vertex &a = face.corners[0], &b = face.corners[i], &c = face.corners[i - 1];
            if (a.position == b.position || b.position == c.position || c.position == a.position) continue;
            for (const Vertex& corner : {a, b, c}) byGlow[engine::Clamp01(face.glow)].Add(corner);
        }
    }

    json file = json::parse(R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
                                "nodes": [{"mesh": 0}]})");
    std::string buffer;
    for (const auto& [glow, primitive] : byGlow) AddPrimitive(file, buffer, primitive, glow);
    file["buffers"][0]["byteLength"] = buffer.size();

    std::string text = file.dump();
    // A chunk's length must be a multiple of four, and JSON is padded with spaces: 41 bytes become
    // 44.
    text.resize((text.size() + 3) / 4 * 4, ' ');
    // The explicit length keeps the zero byte that ends the chunk's type.
    const std::string chunks =
        Word(text.size()) + "JSON" + text + Word(buffer.size()) + std::string("BIN\0", 4) + buffer;
    // The length in the header counts its own 12 bytes too.
    return "glTF" + Word(2) + Word(chunks.size() + 12) + chunks;
}

}  // namespace bake
