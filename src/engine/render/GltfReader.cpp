/*
 * Loads a binary glTF model and flattens it into one list of vertices and one of triangle corners.
 * The constructor parses the file; ReadInto then walks the nodes from the scene's roots,
 * multiplying matrices on the way down, and each mesh it meets is appended in the game's space.
 * The mesh is filled only once the walk is complete. Both lists grow as the walk goes on, so a
 * reader serves for one call of ReadInto. Problems that the reader finds end in Fail, which throws
 * with the file's name in front.
 */
#include "engine/render/GltfReader.h"

#include <fmt/core.h>
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>
#include <numeric>

#include "engine/resources/DataNode.h"

namespace engine {
namespace {

// Bounds the recursion of AddNode, which would never end if a node were its own descendant. Roots
// have depth 0, so an honest chain of more than 65 nodes is refused too.
constexpr int kDeepestNode = 64;

// Copies the bytes because they need not be aligned for T. A normalized integer is divided by its
// largest value: the byte 255 reads as 1 and 51 as 0.2.
template <class T>
double ReadNumber(const unsigned char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return normalized && std::is_integral_v<T> ? static_cast<double>(value) / std::numeric_limits<T>::max() : value;
}

Mat4 LocalMatrix(const tinygltf::Node& node) {
    // A full matrix takes precedence over separate translation, rotation and scale.
    if (node.matrix.size() == 16) return Mat4(glm::make_mat4(node.matrix.data()));
    const auto vector = [](const std::vector<double>& v, float otherwise) {
        return v.size() == 3 ? Vec3(v[0], v[1], v[2]) : Vec3(otherwise);
    };
    const std::vector<double>& q = node.rotation;
    // The file stores a quaternion as x, y, z, w, while the constructor takes w first.
    return Compose(vector(node.translation, 0.f), q.size() == 4 ? Quat(q[3], q[0], q[1], q[2]) : Quat(),
                   vector(node.scale, 1.f));
}

class Reader {
public:
    explicit Reader(const std::string& file) : m_File(file) {
        tinygltf::TinyGLTF loader;
        // Reports success without decoding anything: only the geometry and the material factors
        // are used, so a picture that cannot be decoded does not fail the load.
        loader.SetImageLoader([](auto...) { return true; }, nullptr);
        std::string error, warning;
        if (!loader.LoadBinaryFromFile(&m_Model, &error, &warning, file)) Fail(error.substr(0, error.find('\n')));
    }

    void ReadInto(Mesh& mesh) {
        // Without a scene no node places the meshes, so each is taken once, untransformed.
        if (m_Model.scenes.empty()) {
            for (const tinygltf::Mesh& source : m_Model.meshes) AddMesh(source, Mat4());
        } else {
            // The default scene is -1 when the file names none, and the first one is then used.
            for (int node : At(m_Model.scenes, std::max(m_Model.defaultScene, 0)).nodes) AddNode(node, Mat4(), 0);
        }
        mesh.SetVertices(m_Vertices);
        mesh.SetTriangles(m_Indices);
        if (!mesh.IsDrawable()) Fail("has no triangles");
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const { throw DataError(fmt::format("{}: {}", m_File, problem)); }

    template <class T>
    const T& At(const std::vector<T>& items, int index) const {
        // The file's own indices come through here. An absent reference is -1, so the comparison
        // is signed and refuses it like one past the end.
        if (index < 0 || index >= std::ssize(items)) Fail("refers to something that it does not hold");
        return items[index];
    }

    double Number(const tinygltf::Accessor& accessor, const unsigned char* bytes) const {
        switch (accessor.componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, false);
            default: Fail("holds numbers of a kind that is not supported");
        }
    }

    /// Parts that the accessor lacks read as 1.
    std::vector<Vec4> ReadAccessor(int index) const {
        // Checks the whole range once, up front, so that the loop below can index the buffer
        // freely. The last element needs only its own parts, not a full stride: 3 tightly packed
        // float triples take 2 * 12 + 3 * 4 = 36 bytes. Limiting the count by the buffer's size
        // first keeps the multiplication from overflowing.
        const tinygltf::Accessor& accessor = At(m_Model.accessors, index);
        const tinygltf::BufferView& view = At(m_Model.bufferViews, accessor.bufferView);
        const std::vector<unsigned char>& data = At(m_Model.buffers, view.buffer).data;
        const int parts = std::min(tinygltf::GetNumComponentsInType(accessor.type), 4);
        const int partSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const int stride = accessor.ByteStride(view);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        if (stride <= 0 || accessor.count == 0 || accessor.count > data.size() || start > data.size() ||
            start + (accessor.count - 1) * stride + parts * partSize > data.size())
            Fail("has an accessor that does not fit its buffer");

        // The filler gives a colour stored as RGB an alpha of 1.
        std::vector<Vec4> values(accessor.count, Vec4(1.f));
        for (std::size_t i = 0; i < values.size(); ++i)
            for (int part = 0; part < parts; ++part)
                values[i][part] = static_cast<float>(Number(accessor, &data[start + i * stride + part * partSize]));
        return values;
    }

    std::vector<Vec4> ReadAttribute(const tinygltf::Primitive& primitive, const std::string& name, std::size_t count,
                                    Vec4 otherwise) const {
        const auto found = primitive.attributes.find(name);
        std::vector<Vec4> values;
        if (found != primitive.attributes.end()) values = ReadAccessor(found->second);
        // Makes the list as long as the positions, so that one index serves all attributes; a
        // missing attribute becomes `otherwise` throughout.
        values.resize(count, otherwise);
        return values;
    }

    void AddNode(int index, const Mat4& parent, int depth) {
        if (depth > kDeepestNode) Fail("has a node inside itself");
        const tinygltf::Node& node = At(m_Model.nodes, index);
        // The parent's matrix goes on the left, so the node's own transform applies first. A mesh
        // used by several nodes is appended once for each.
        const Mat4 matrix = parent * LocalMatrix(node);
        if (node.mesh >= 0) AddMesh(At(m_Model.meshes, node.mesh), matrix);
        for (int child : node.children) AddNode(child, matrix, depth + 1);
    }

    void AddMesh(const tinygltf::Mesh& mesh, const Mat4& matrix) {
        // The flip of z is leftmost and so applies last, after all the node transforms.
        const Mat4 toGame = Compose(Vec3(), Quat(), Vec3(1.f, 1.f, -1.f)) * matrix;
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            // Strips, fans, lines and points are left out without an error.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) continue;
            const std::size_t first = m_Vertices.size();
            AddVertices(primitive, toGame);
            // The flip alone makes the determinant negative, so an ordinary node counts as
            // mirrored. A node that itself mirrors one axis turns it positive again, and its
            // corners keep their order.
            AddTriangles(primitive, first, glm::determinant(toGame) < 0.f);
        }
    }

    void AddVertices(const tinygltf::Primitive& primitive, const Mat4& matrix) {
        const std::vector<Vec4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
        const auto normals = ReadAttribute(primitive, "NORMAL", positions.size(), Vec4(0.f, 0.f, 1.f, 0.f));
        const auto uvs = ReadAttribute(primitive, "TEXCOORD_0", positions.size(), Vec4());
        const auto colors = ReadAttribute(primitive, "COLOR_0", positions.size(), Vec4(1.f));

        Vec4 baseColor(1.f);
        float glow = 0.f;
        if (primitive.material >= 0) {
            const tinygltf::Material& material = At(m_Model.materials, primitive.material);
            const std::vector<double>& factor = material.pbrMetallicRoughness.baseColorFactor;
            if (factor.size() == 4) baseColor = Vec4(factor[0], factor[1], factor[2], factor[3]);
            // The glow is a single number, the strongest of the emission's three channels; its hue
            // is not kept.
            for (double part : material.emissiveFactor) glow = std::max(glow, static_cast<float>(part));
        }

        // The inverse transpose keeps normals perpendicular to their surface under uneven scaling:
        // with x scaled by 2, the normal (1, 1, 0) turns to (0.5, 1, 0) before it is normalized.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (std::size_t i = 0; i < positions.size(); ++i) {
            const Vec4 color = colors[i] * baseColor;
            // The v coordinate is turned over, since glTF counts it from the top of the picture:
            // 0.25 becomes 0.75.
            m_Vertices.push_back({TransformPoint(matrix, Vec3(positions[i])),
                                  Normalized(normalMatrix * Vec3(normals[i])), glow, Vec2(uvs[i].x, 1.f - uvs[i].y),
                                  Color{color.x, color.y, color.z, color.w}});
        }
    }

    // Must follow AddVertices for the same primitive: its corners count from 0 and are moved by
    // `firstVertex`, so corner 5 of a primitive that starts at 24 becomes 29.
    void AddTriangles(const tinygltf::Primitive& primitive, std::size_t firstVertex, bool mirrored) {
        std::vector<int> corners;
        if (primitive.indices >= 0) {
            for (const Vec4& index : ReadAccessor(primitive.indices)) corners.push_back(TruncateToInt(index.x));
        } else {
            // Without indices the vertices form triangles in the order they are stored.
            corners.resize(m_Vertices.size() - firstVertex);
            std::iota(corners.begin(), corners.end(), 0);
        }
        // One or two corners left over at the end are dropped: 7 corners give 2 triangles.
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            // Mirroring reverses the winding, and swapping two corners restores it; otherwise
            // front faces would become back faces.
            if (mirrored) std::swap(corners[i + 1], corners[i + 2]);
            for (std::size_t corner = i; corner < i + 3; ++corner) {
                const std::size_t vertex = firstVertex + corners[corner];
                // This primitive's vertices are the last in the list, so its end is their end too.
                if (vertex >= m_Vertices.size()) Fail("has a triangle without its vertex");
                m_Indices.push_back(static_cast<int>(vertex));
            }
        }
    }

    std::string m_File;
    tinygltf::Model m_Model;
    std::vector<MeshVertex> m_Vertices;
    // Positions in the whole of `m_Vertices`, three to a triangle.
    std::vector<int> m_Indices;
};

}  // namespace

void ReadGltf(const std::string& file, Mesh& mesh) {
    Reader(file).ReadInto(mesh);
}

}  // namespace engine
