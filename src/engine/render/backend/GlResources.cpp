/*
 * Keeps one Copy per original, found by its Id, and brings it up to date when it is bound. A Copy
 * starts at version 0 and an original at 1, so the first bind of a texture or mesh uploads it, and
 * later binds upload only when the two versions differ. PrepareLevels makes no OpenGL calls, which
 * lets it run ahead on another thread; its result then goes through BindTexture to UploadLevels.
 * Sweep drops entries whose originals are gone, while FreeIdleTextures empties only textures
 * between scenes, going by the current period and the list of ids it was last given.
 */
#include "engine/render/backend/GlResources.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/MadeLog.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

/// Puts the bottom row first, and multiplies colours by alpha so that filtering leaves no fringes. A picture of alpha
/// alone is black, which stays black.
void PrepareForUpload(Image& image, bool alphaOnly) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * (alphaOnly ? 1 : 4);
    std::uint8_t* const bytes = image.bytes.data();
    // The middle row of an odd height stays where it is: with 5 rows, 0 and 4 are swapped, then 1
    // and 3.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(bytes + y * rowBytes, bytes + (y + 1) * rowBytes, bytes + (image.height - 1 - y) * rowBytes);
    if (alphaOnly) return;
    // Adding 127 rounds to the nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100. Alpha
    // 255 leaves a colour as it was, and alpha 0 makes it 0.
    for (std::uint8_t* pixel = bytes; pixel != bytes + image.bytes.size(); pixel += 4)
        for (int part = 0; part < 3; ++part)
            pixel[part] = static_cast<std::uint8_t>((pixel[part] * pixel[3] + 127) / 255);
}

/// Half the size of the picture, of `parts` bytes a texel. An odd last row or column is dropped.
Image Halved(const Image& image, int parts) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * parts;
    // Byte offsets to the neighbours that are averaged. Along a side of one texel the offset is 0,
    // so the same texel counts twice and nothing is read past the end.
    const std::size_t right = image.width > 1 ? parts : 0, above = image.height > 1 ? rowBytes : 0;
    Image half{std::max(image.width / 2, 1), std::max(image.height / 2, 1)};
    half.bytes.resize(static_cast<std::size_t>(half.width) * half.height * parts);
    std::uint8_t* to = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        // Each row starts from its own offset, as an odd width would otherwise shift the rows that
        // follow. Within a row, the inner loop moves `from` by one texel and the outer step by
        // another, two in all.
        const std::uint8_t* from = &image.bytes[2 * y * rowBytes];
        for (int x = 0; x < half.width; ++x, from += parts)
            for (int part = 0; part < parts; ++part, ++from)
                *to++ = (from[0] + from[right] + from[above] + from[above + right] + 2) / 4;
    }
    return half;
}

// Fills the texture bound to the active unit. The levels must come largest first, as their index
// becomes the level's number.
void UploadLevels(const std::vector<Image>& levels, bool alphaOnly) {
    // The context makes room for as many levels as the texture's own filter would read; the samplers filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels.size() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    // One byte a texel, read as black with that alpha.
    glPixelStorei(GL_UNPACK_ALIGNMENT, alphaOnly ? 1 : 4);
    // The swizzle names are numbered in a row, as are GL_RED, GL_GREEN and GL_BLUE, so
    // GL_TEXTURE_SWIZZLE_G lies 1 further and gives GL_GREEN.
    for (const GLenum part : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, part, alphaOnly ? GL_ZERO : part - GL_TEXTURE_SWIZZLE_R + GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, alphaOnly ? GL_RED : GL_ALPHA);
    const GLint inside = alphaOnly ? GL_R8 : GL_RGBA8;
    const GLenum given = alphaOnly ? GL_RED : GL_RGBA;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Image& image = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), inside, image.width, image.height, 0, given,
                     GL_UNSIGNED_BYTE, image.bytes.data());
    }
    // The alignment belongs to the context, not the texture, so it goes back to OpenGL's default.
    // At 4, a row of 3 one-byte texels would be read as 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

// Returns 0 after logging when the program does not link. The stages are not checked one by one,
// as a stage that did not compile makes the link fail too.
GLuint Link(const Shader& shader, bool textured) {
    std::array<char, 1024> log{};
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, shader.VertexSource(textured)),
                                       std::pair(GL_FRAGMENT_SHADER, shader.FragmentSource(textured))}) {
        const GLuint stage = glCreateShader(kind);
        const char* text = source.c_str();
        glShaderSource(stage, 1, &text, nullptr);
        glCompileShader(stage);
        if (log[0] == '\0') glGetShaderInfoLog(stage, log.size(), nullptr, log.data());
        glAttachShader(program, stage);
        // Only marks the stage while it is attached; detaching it below is what frees it.
        glDeleteShader(stage);
    }
    glLinkProgram(program);
    // The stages hold what the compiler made of them, which the linked program no longer needs.
    std::array<GLuint, 2> stages{};
    GLsizei attached = 0;
    glGetAttachedShaders(program, stages.size(), &attached, stages.data());
    for (GLsizei i = 0; i < attached; ++i) glDetachShader(program, stages[i]);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;

    if (log[0] == '\0') glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    Log::Error("Shaders/{}.shader.yaml: {}", shader.Name(), log.data());
    glDeleteProgram(program);
    return 0;
}

GlResources::Program MakeProgram(const Shader& shader, bool textured) {
    const GLuint name = Link(shader, textured);
    // The empty Program is kept by ProgramOf like any other, so a broken shader is compiled and
    // logged once, not at each draw.
    if (name == 0) return {};
    const auto place = [name](const std::string& uniform) { return glGetUniformLocation(name, uniform.c_str()); };
    GlResources::Program program{name,
                                 place("u_ViewProjection"),
                                 place("u_Eye"),
                                 place("u_LightDirection"),
                                 place("u_LightColors"),
                                 place("u_Time"),
                                 place("_Camera2World"),
                                 place("_MainTex_Visible")};
    // glUniform1i sets a uniform of the program in use, so this must come before the loop.
    glUseProgram(name);
    GLint unit = 0;
    for (const Shader::Parameter& parameter : shader.Parameters()) {
        const bool isTexture = parameter.kind == Shader::Kind::Texture;
        // Textures take units 0, 1 and so on in the order of the parameters, while `parameters`
        // gets one place for each parameter of any kind. For a texture, a number and a texture,
        // the units are 0 and 1, and the places three.
        if (isTexture) glUniform1i(place(parameter.name), unit++);
        program.parameters.push_back(place(isTexture ? parameter.name + "_ST" : parameter.name));
    }
    return program;
}

}  // namespace

// The bound vertex array records this together with the buffer now bound to GL_ARRAY_BUFFER, so
// both must be bound first.
void PointAttribute(GLuint attribute, int floats, std::size_t stride, std::size_t offset, bool perInstance) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the call takes an offset into the buffer as a pointer.
    const auto* first = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride), first);
    glVertexAttribDivisor(attribute, perInstance);
}

// The context must still be current here, as the names are deleted in it.
GlResources::~GlResources() {
    for (auto& [id, copy] : m_Copies) Free(copy);
}

// The reference stays valid while other entries are added, as a std::map does not move its
// elements.
GlResources::Copy& GlResources::CopyOf(const Uploadable& original) {
    const auto [entry, isNew] = m_Copies.try_emplace(original.Id());
    if (isNew) entry->second.original = original.weak_from_this();
    return entry->second;
}

/// The smaller levels are made here, as a software renderer takes several times longer over them.
std::vector<Image> GlResources::PrepareLevels(const Texture& texture, bool mipmaps) {
    const bool alphaOnly = texture.IsAlphaOnly();
    std::vector<Image> levels{texture.TakePixels()};
    PrepareForUpload(levels.front(), alphaOnly);
    // Goes down to a single texel: 5 by 3 is followed by 2 by 1 and 1 by 1. An empty picture gets
    // no smaller levels, as Halved would read bytes that it lacks.
    while (mipmaps && !levels.back().bytes.empty() && (levels.back().width > 1 || levels.back().height > 1))
        levels.push_back(Halved(levels.back(), alphaOnly ? 1 : 4));
    return levels;
}

void GlResources::BindTexture(const Texture& texture, bool mipmaps, std::vector<Image>* prepared) {
    Copy& copy = CopyOf(texture);
    copy.boundIn = m_Period;
    if (copy.texture == 0) glGenTextures(1, &copy.texture);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // Stores the new version and compares the old one. When they are equal, `prepared` is left
    // unused.
    if (std::exchange(copy.version, texture.Version()) != texture.Version()) {
        MadeLog::Note("picture", texture.Name());
        UploadLevels(prepared ? *prepared : PrepareLevels(texture, mipmaps), texture.IsAlphaOnly());
        copy.hasMipmaps = mipmaps;
    }
    // Reached with work to do only when the picture went up without smaller levels and they are
    // wanted now; an upload just above with `mipmaps` has already set the flag.
    if (mipmaps && !std::exchange(copy.hasMipmaps, true)) {
        MadeLog::Note("smaller levels of", texture.Name());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// Looks without CopyOf, so that asking adds no entry.
bool GlResources::WillUpload(const Texture& texture) const {
    const auto found = m_Copies.find(texture.Id());
    return found == m_Copies.end() || found->second.version != texture.Version();
}

void GlResources::BindMesh(const Mesh& mesh) {
    Copy& copy = CopyOf(mesh);
    const bool isNew = copy.vertexArray == 0;
    if (isNew) {
        glGenVertexArrays(1, &copy.vertexArray);
        glGenBuffers(copy.buffers.size(), copy.buffers.data());
    }
    // Bound before the buffers, as it records the index buffer and the attributes; a later bind
    // then needs nothing else.
    glBindVertexArray(copy.vertexArray);
    if (std::exchange(copy.version, mesh.Version()) == mesh.Version()) return;
    // A mesh that is meant to change streams its new vertices; it is made only once.
    if (isNew || !mesh.IsDynamic()) MadeLog::Note("mesh", mesh.Name());

    const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.Vertices()).size_bytes(), mesh.Vertices().data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.Indices()).size_bytes(), mesh.Indices().data(), usage);
    PointAttribute(kPosition, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    PointAttribute(kNormalAndGlow, 4, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    PointAttribute(kUv, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    PointAttribute(kVertexColor, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

// Each shader has up to two programs, with and without texture, each built at its first use and
// not renewed by version.
GlResources::Program& GlResources::ProgramOf(const Shader& shader, bool textured) {
    std::unique_ptr<Program>& program = CopyOf(shader).programs[textured];
    if (!program) {
        MadeLog::Note("program", textured ? shader.Name() : shader.Name() + " without texture");
        program = std::make_unique<Program>(MakeProgram(shader, textured));
    }
    return *program;
}

void GlResources::Sweep() {
    for (auto entry = m_Copies.begin(); entry != m_Copies.end();) {
        if (entry->second.original.expired()) {
            // Erasing an entry does not delete its OpenGL names, so they are freed first.
            Free(entry->second);
            entry = m_Copies.erase(entry);
        } else {
            ++entry;
        }
    }
}

void GlResources::FreeIdleTextures(std::vector<std::uint32_t> sceneTextures) {
    std::ranges::sort(sceneTextures);
    const auto given = [](const std::vector<std::uint32_t>& textures, std::uint32_t id) {
        return std::ranges::binary_search(textures, id);
    };
    for (auto& [id, copy] : m_Copies) {
        // One that the next scene can show is kept, drawn or not: it would only be made again.
        const bool shown = given(sceneTextures, id);
        const bool idle = copy.boundIn != m_Period;
        const bool leftBehind = given(m_SceneTextures, id);
        // Meshes and shaders share the map and have no texture, so they are passed over here.
        if (copy.texture == 0 || shown || !(idle || leftBehind)) continue;
        glDeleteTextures(1, &copy.texture);
        copy.texture = 0;
        // Version 0 matches no original, so WillUpload turns true and the next bind uploads again.
        copy.version = 0;
        copy.hasMipmaps = false;
    }
    // Replaced only after the loop, which still compares with the scene before.
    m_SceneTextures = std::move(sceneTextures);
    ++m_Period;
}

void GlResources::AddSceneTextures(const std::vector<std::uint32_t>& textures) {
    m_SceneTextures.insert(m_SceneTextures.end(), textures.begin(), textures.end());
    // Sorted for the binary search and because unique drops only neighbours that are equal: 3, 7
    // with 7, 5 added becomes 3, 5, 7.
    std::ranges::sort(m_SceneTextures);
    const auto [end, last] = std::ranges::unique(m_SceneTextures);
    m_SceneTextures.erase(end, last);
}

// Names that were never made are 0, which OpenGL ignores. They are not reset, so the entry must
// not be used afterwards.
void GlResources::Free(Copy& copy) {
    glDeleteTextures(1, &copy.texture);
    glDeleteVertexArrays(1, &copy.vertexArray);
    glDeleteBuffers(copy.buffers.size(), copy.buffers.data());
    for (const auto& program : copy.programs)
        if (program) glDeleteProgram(program->name);
}

}  // namespace engine
