#include "engine/render/backend/GlBackend.h"

#include <SDL2/SDL_thread.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <glm/gtc/type_ptr.hpp>
#include <thread>
#include <utility>

#include "engine/render/MadeLog.h"
#include "engine/render/Texture.h"
#include "engine/render/backend/View.h"

namespace engine {
namespace {

struct Quality {
    int mostLines;  ///< A higher window is drawn smaller, and stretched.
    int samples;
    int softwareSamples;  ///< Without a graphics card, multisampling takes half as long again.
};

constexpr Quality kQualities[] = {{540, 0, 0}, {720, 0, 0}, {1080, 4, 0}, {1440, 4, 0}, {1440, 4, 4}, {4320, 8, 4}};
static_assert(std::size(kQualities) == Screen::kBestQuality + 1);

/// What the read-ahead may spend in a frame on uploading the pictures that are ready, and then as much on linking
/// programs, making buffers and uploading the pictures that are ready by then: a large picture takes a software
/// renderer about ten milliseconds, and several of them a frame too long. What the game waits for is waited for with
/// the rest.
constexpr std::chrono::milliseconds kReadAheadBudget{4};
/// How often that wait looks for a picture that another thread has finished decoding.
constexpr std::chrono::microseconds kLookAgain{250};

/// Pictures that are decoded side by side: a scene's first frame brings many, and holding them all at once would
/// take more memory than the scene itself.
std::size_t PicturesAtOnce() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 2, 4);
}

/// Each is held decoded with its smaller levels until it is uploaded, and the context makes its own copy beside it:
/// a few large pictures side by side would raise the peak by more than they save in time. One is always decoded, and
/// only one while frames come now and then, as pictures taken without a window: what is decoded as a frame ends waits
/// for the next to be uploaded, and would hold memory for nothing meanwhile.
constexpr std::size_t kBytesAtOnce = 16 << 20;

/// What a picture holds decoded, with its smaller levels, as far as its size is known before decoding.
std::size_t BytesHeld(const Texture& texture, bool mipmaps) {
    const PixelSize size = texture.KnownSize();
    const std::size_t bytes = static_cast<std::size_t>(size.width) * size.height * (texture.IsAlphaOnly() ? 1 : 4);
    return mipmaps ? bytes / 3 * 4 : bytes;
}

/// Shaders' clock starts over after this many ticks, before a float gets too coarse for them.
constexpr std::int64_t kShaderClockPeriod = 3600 * Time::kTicksPerSecond;

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

template <class T>
void Stream(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(items).size_bytes(), items.data(), GL_STREAM_DRAW);
}

void SetViewUniforms(const GlResources::Program& program, const View& view) {
    const Lighting& light = view.lighting;
    const Vec4 eye = view.orthographic ? Vec4(-view.forward, 0.f) : Vec4(view.position, 1.f);
    const Color colors[] = {light.key, light.ambient, light.rim};
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform4fv(program.eye, 1, glm::value_ptr(eye));
    glUniform3fv(program.lightDirection, 1, glm::value_ptr(light.direction));
    glUniform4fv(program.lightColors, std::size(colors), &colors[0].r);
    glUniform1f(program.time, static_cast<float>(Time::Ticks() % kShaderClockPeriod) * Time::kTick);
}

bool IsSoftwareRenderer() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = text ? text : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

Rect Whole(PixelSize size) {
    return {0.f, 0.f, static_cast<float>(size.width), static_cast<float>(size.height)};
}

std::vector<std::uint32_t> TexturesOf(const std::vector<GlBackend::Drawing>& drawings) {
    std::vector<std::uint32_t> textures;
    for (const GlBackend::Drawing& drawing : drawings)
        for (const Shader::Value& value : drawing.material->Values())
            if (value.texture) textures.push_back(value.texture->Id());
    return textures;
}

}  // namespace

GlBackend::GlBackend() : m_White(Texture::Create({1, 1, {255, 255, 255, 255}})), m_IsSoftware(IsSoftwareRenderer()) {
    glGetIntegerv(GL_MAX_SAMPLES, &m_MostSamples);
    for (GLuint* buffer : {&m_VertexBuffer, &m_IndexBuffer, &m_InstanceBuffer}) glGenBuffers(1, buffer);
    glGenVertexArrays(1, &m_StreamArray);
    glBindVertexArray(m_StreamArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    PointAttribute(kPosition, 3, sizeof(Batcher::Vertex), offsetof(Batcher::Vertex, position));
    PointAttribute(kUv, 2, sizeof(Batcher::Vertex), offsetof(Batcher::Vertex, uv));
    PointAttribute(kVertexColor, 4, sizeof(Batcher::Vertex), offsetof(Batcher::Vertex, color));
    glVertexAttrib4f(kNormalAndGlow, 0.f, 0.f, -1.f, 0.f);
    PointAtInstance(0);

    for (bool repeat : {false, true}) {
        for (bool mipmaps : {false, true}) {
            GLuint& sampler = m_Samplers[repeat][mipmaps];
            glGenSamplers(1, &sampler);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
            for (GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
                glSamplerParameteri(sampler, axis, repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
    }
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

GlBackend::~GlBackend() {
    for (auto& samplers : m_Samplers) glDeleteSamplers(std::size(samplers), samplers);
    for (GLuint* buffer : {&m_VertexBuffer, &m_IndexBuffer, &m_InstanceBuffer}) glDeleteBuffers(1, buffer);
    glDeleteVertexArrays(1, &m_StreamArray);
}

void GlBackend::BeginFrame(PixelSize surface, bool inARow) {
    m_InARow = inARow;
    // What a new scene no longer draws is freed before its own pictures are uploaded, so they can take its place.
    m_Resources.Sweep();
    m_Surface = surface;
    m_Statistics = {};
    const Quality& quality = kQualities[Screen::QualityLevel()];
    const Rect shown = Screen::Letterbox(surface);
    const float scale = std::min(1.f, quality.mostLines / shown.height);
    const PixelSize size{std::max(1, RoundToInt(shown.width * scale)), std::max(1, RoundToInt(shown.height * scale))};
    m_Target.Bind(size, std::min(m_IsSoftware ? quality.softwareSamples : quality.samples, m_MostSamples), true);
    glViewport(0, 0, size.width, size.height);
    m_DepthWritten = true;
}

void GlBackend::Clear(std::optional<Color> color) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (color) glClearColor(color->r, color->g, color->b, 1.f);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (m_DepthWritten ? GL_DEPTH_BUFFER_BIT : 0));
    m_DepthWritten = false;
}

void GlBackend::Draw(const Batcher& batcher, const View& view) {
    if (batcher.Batches().empty()) return;
    ++m_Pass;
    UploadNewTextures(batcher);
    Upload(batcher);
    for (const Batcher::Batch& batch : batcher.Batches()) {
        if (!ApplyMaterial(batch, view)) continue;
        ApplyState(batch.look);
        const auto count = static_cast<GLsizei>(batch.count);
        if (const Mesh* mesh = batch.look.mesh) {
            const auto indices = static_cast<GLsizei>(mesh->Indices().size());
            m_Resources.BindMesh(*mesh);
            PointAtInstance(batch.first);
            glDrawElementsInstanced(GL_TRIANGLES, indices, GL_UNSIGNED_INT, nullptr, count);
            m_Statistics.triangles += indices / 3 * count;
        } else {
            glBindVertexArray(m_StreamArray);
            // NOLINTNEXTLINE(performance-no-int-to-ptr): the call takes an offset into the buffer as a pointer.
            const auto* first = reinterpret_cast<const void*>(batch.first * sizeof(std::uint32_t));
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, first);
            m_Statistics.triangles += count / 3;
        }
        ++m_Statistics.drawCalls;
    }
}

void GlBackend::StartScene(std::vector<Drawing> drawings) {
    // What the scene before was reading is let go, not uploaded; a picture that this scene shows is read again.
    for (Reading& reading : m_ReadingAhead) reading.levels.wait();
    m_ReadingAhead.clear();
    m_ToReadAhead.clear();
    // Before the new pictures come, so that they take the place of the old.
    m_Resources.FreeIdleTextures(TexturesOf(drawings));
    m_DrawingsAhead.assign(std::make_move_iterator(drawings.begin()), std::make_move_iterator(drawings.end()));
}

void GlBackend::ReadAheadToo(std::vector<Drawing> drawings) {
    // They belong to the scene as much as those of its first frame, and go with it.
    m_Resources.AddSceneTextures(TexturesOf(drawings));
    for (Drawing& drawing : drawings) {
        const auto before =
            drawing.putAway ? m_DrawingsAhead.end() : std::ranges::find_if(m_DrawingsAhead, &Drawing::putAway);
        m_DrawingsAhead.insert(before, std::move(drawing));
    }
}

bool GlBackend::IsReadingAheadForRunningCameras() const {
    const auto shown = [](const auto& item) { return !item.putAway; };
    return std::ranges::any_of(m_DrawingsAhead, shown) || std::ranges::any_of(m_ToReadAhead, shown) ||
           std::ranges::any_of(m_ReadingAhead, [](const Reading& reading) { return !reading.picture.putAway; });
}

void GlBackend::UploadNewTextures(const Batcher& batcher) {
    std::vector<Waiting> waiting;
    for (const Batcher::Batch& batch : batcher.Batches()) FindNewTextures(*batch.material, batch.look.texture, waiting);
    // Those that are being read ahead are in the reader's hands.
    if (waiting.empty()) return;
    UploadReadAhead(waiting);
    std::erase_if(waiting, [&](const Waiting& picture) { return !m_Resources.WillUpload(*picture.texture); });
    UploadTextures(waiting);
}

void GlBackend::FindNewTextures(const Material& material, const Texture* mainTexture, std::vector<Waiting>& waiting,
                                bool ownTexture) {
    const Shader& shader = material.GetShader();
    const std::vector<Shader::Value>& values = material.Values();
    const Texture* main = ownTexture ? nullptr : mainTexture ? mainTexture : values[Shader::kMainTexture].texture.get();
    const GlResources::Program& program = m_Resources.ProgramOf(shader, ownTexture || main != nullptr);
    if (program.name == 0) return;
    for (std::size_t i = Shader::kMainTexture; i < values.size(); ++i) {
        const Texture* texture = i == Shader::kMainTexture ? main : values[i].texture.get();
        if (shader.Parameters()[i].kind != Shader::Kind::Texture || !texture || !m_Resources.WillUpload(*texture))
            continue;
        const bool trimmed = i == Shader::kMainTexture && program.mainVisible >= 0;
        const bool mipmaps = values[i].mipmaps && texture->HasMipmaps();
        const auto seen = std::ranges::find(waiting, texture, &Waiting::texture);
        if (seen == waiting.end()) {
            waiting.push_back(
                {texture, mipmaps, trimmed, i == Shader::kMainTexture && mainTexture ? nullptr : values[i].texture});
        } else {
            seen->trimmed = seen->trimmed || trimmed;
        }
    }
}

std::vector<Image> GlBackend::Prepared(const Waiting& picture) {
    if (picture.trimmed) picture.texture->VisibleUv();
    return GlResources::PrepareLevels(*picture.texture, picture.mipmaps);
}

std::future<std::vector<Image>> GlBackend::PrepareAside(Waiting picture) {
    return std::async(std::launch::async, [picture = std::move(picture)] {
        std::vector<Image> levels = Prepared(picture);
        // The picture reader keeps what went wrong for each thread, and this one is not its own.
        SDL_TLSCleanup();
        return levels;
    });
}

bool GlBackend::RoomFor(std::size_t held, std::size_t bytes, std::size_t count) const {
    return count == 0 || (m_InARow && count < PicturesAtOnce() && held + bytes <= kBytesAtOnce);
}

void GlBackend::UploadTextures(const std::vector<Waiting>& waiting) {
    // A few are prepared side by side while the one before them is uploaded.
    std::vector<std::future<std::vector<Image>>> preparing(waiting.size());
    std::vector<std::size_t> bytes(waiting.size());
    std::size_t next = 0, held = 0;
    const auto startMore = [&](std::size_t uploaded) {
        if (waiting.size() <= 1) return;
        for (; next < waiting.size(); ++next) {
            bytes[next] = BytesHeld(*waiting[next].texture, waiting[next].mipmaps);
            if (!RoomFor(held, bytes[next], next - uploaded)) break;
            held += bytes[next];
            preparing[next] = PrepareAside(waiting[next]);
        }
    };
    startMore(0);
    glActiveTexture(GL_TEXTURE0);
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        std::vector<Image> levels = preparing[i].valid() ? preparing[i].get() : Prepared(waiting[i]);
        m_Resources.BindTexture(*waiting[i].texture, waiting[i].mipmaps, &levels);
        levels = {};
        if (i < next) held -= bytes[i];
        startMore(i + 1);
    }
}

void GlBackend::ReadAhead() {
    using Clock = std::chrono::steady_clock;
    // At least one picture and one drawing a frame are done, so that a slow machine gets through them all the same.
    UploadReadAhead(Clock::now() + kReadAheadBudget, true);
    StartReadingAhead();
    const Clock::time_point end = Clock::now() + kReadAheadBudget;
    do {
        if (!m_DrawingsAhead.empty()) {
            const Drawing drawing = std::move(m_DrawingsAhead.front());
            m_DrawingsAhead.pop_front();
            std::vector<Waiting> waiting;
            FindNewTextures(*drawing.material, nullptr, waiting, drawing.ownTexture);
            for (Waiting& picture : waiting) {
                picture.putAway = drawing.putAway;
                const auto before =
                    picture.putAway ? m_ToReadAhead.end() : std::ranges::find_if(m_ToReadAhead, &Waiting::putAway);
                m_ToReadAhead.insert(before, std::move(picture));
            }
            if (drawing.mesh) m_Resources.BindMesh(*drawing.mesh);
        } else if (!m_ReadingAhead.empty() && IsReadingAheadForRunningCameras()) {
            // The game waits for these, and the frame waits with it; what is put away is only taken as it is ready.
            m_ReadingAhead.front().levels.wait_until(std::min(end, Clock::now() + kLookAgain));
        } else {
            break;
        }
        // Each picture is uploaded once it is ready, and the next starts in its place: were they uploaded only as a
        // frame begins, each place would decode one picture a frame, and a machine that draws fewer frames a second
        // would read ahead for longer.
        UploadReadAhead(end);
        StartReadingAhead();
    } while (Clock::now() < end);
}

void GlBackend::StartReadingAhead() {
    std::size_t held = 0;
    for (const Reading& reading : m_ReadingAhead) held += BytesHeld(*reading.picture.texture, reading.picture.mipmaps);
    while (!m_ToReadAhead.empty()) {
        const Waiting& first = m_ToReadAhead.front();
        // A picture that two materials share is read once, unless only the second wants more of it, and the running
        // cameras wait for it if either is theirs.
        const auto reading = std::ranges::find_if(m_ReadingAhead, [&](const Reading& other) {
            const Waiting& read = other.picture;
            return read.texture == first.texture && (read.mipmaps || !first.mipmaps) &&
                   (read.trimmed || !first.trimmed);
        });
        if (reading != m_ReadingAhead.end()) reading->picture.putAway = reading->picture.putAway && first.putAway;
        if (reading != m_ReadingAhead.end() || !m_Resources.WillUpload(*first.texture)) {
            m_ToReadAhead.pop_front();
            continue;
        }
        if (first.texture->IsInMemory()) {
            // Code may paint into it before the next frame, as a font does a new letter: it is uploaded as it stands,
            // here, since a copy taken on another thread could miss the change and yet pass for the new version.
            std::vector<Image> levels = Prepared(first);
            glActiveTexture(GL_TEXTURE0);
            m_Resources.BindTexture(*first.texture, first.mipmaps, &levels);
            m_ToReadAhead.pop_front();
            continue;
        }
        const std::size_t bytes = BytesHeld(*first.texture, first.mipmaps);
        if (!RoomFor(held, bytes, m_ReadingAhead.size())) break;
        held += bytes;
        Waiting picture = std::move(m_ToReadAhead.front());
        m_ToReadAhead.pop_front();
        std::future<std::vector<Image>> levels = PrepareAside(picture);
        m_ReadingAhead.push_back({std::move(picture), std::move(levels)});
    }
}

void GlBackend::UploadReadAhead(std::chrono::steady_clock::time_point until, bool atLeastOne) {
    std::erase_if(m_ReadingAhead, [&](Reading& reading) {
        if (reading.levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready ||
            (!std::exchange(atLeastOne, false) && std::chrono::steady_clock::now() >= until))
            return false;
        UploadDecoded(reading);
        return true;
    });
}

void GlBackend::UploadReadAhead(const std::vector<Waiting>& wanted) {
    std::erase_if(m_ReadingAhead, [&](Reading& reading) {
        if (std::ranges::find(wanted, reading.picture.texture, &Waiting::texture) == wanted.end()) return false;
        UploadDecoded(reading);
        return true;
    });
}

void GlBackend::UploadDecoded(Reading& reading) {
    std::vector<Image> levels = reading.levels.get();
    if (!m_Resources.WillUpload(*reading.picture.texture)) return;
    glActiveTexture(GL_TEXTURE0);
    m_Resources.BindTexture(*reading.picture.texture, reading.picture.mipmaps, &levels);
}

void GlBackend::Upload(const Batcher& batcher) {
    glBindVertexArray(m_StreamArray);
    Stream(GL_ARRAY_BUFFER, m_VertexBuffer, batcher.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer, batcher.Indices());
    Stream(GL_ARRAY_BUFFER, m_InstanceBuffer, batcher.Instances());
}

void GlBackend::PointAtInstance(std::size_t first) {
    constexpr std::size_t kStride = sizeof(Batcher::Instance);
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    for (GLuint attribute = kFirstRow; attribute <= kTint; ++attribute)
        PointAttribute(attribute, 4, kStride, first * kStride + (attribute - kFirstRow) * sizeof(Vec4), true);
}

void GlBackend::ApplyState(const Batcher::Look& look) {
    Switch(GL_BLEND, look.blend != Blend::Opaque);
    glBlendFunc(GL_ONE, look.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    Switch(GL_CULL_FACE, !look.twoSided);
    glFrontFace(look.mirrored ? GL_CCW : GL_CW);

    m_DepthWritten = m_DepthWritten || (look.depthTest && look.depthWrite);
    Switch(GL_DEPTH_TEST, look.depthTest && m_DepthWritten);
    glDepthMask(look.depthWrite);

    Switch(GL_SCISSOR_TEST, look.clip.has_value());
    if (const auto& clip = look.clip) {
        const float scale = m_Target.Size().height / Screen::Size().y;
        glScissor(RoundToInt(clip->x * scale), RoundToInt((Screen::Size().y - clip->YMax()) * scale),
                  std::max(0, RoundToInt(clip->width * scale)), std::max(0, RoundToInt(clip->height * scale)));
    }
}

bool GlBackend::ApplyMaterial(const Batcher::Batch& batch, const View& view) {
    const Shader& shader = batch.material->GetShader();
    const std::vector<Shader::Value>& values = batch.material->Values();
    const Texture* mainTexture = batch.look.texture ? batch.look.texture : values[Shader::kMainTexture].texture.get();
    GlResources::Program& program = m_Resources.ProgramOf(shader, mainTexture != nullptr);
    if (program.name == 0) return false;
    glUseProgram(program.name);
    if (std::exchange(program.lastPass, m_Pass) != m_Pass) {
        SetViewUniforms(program, view);
        glUniformMatrix4fv(program.cameraToWorld, 1, GL_FALSE, glm::value_ptr(Shader::mCameraToWorld));
    }

    if (program.mainVisible >= 0) {
        const Rect visible = mainTexture ? mainTexture->VisibleUv() : Rect{0.f, 0.f, 1.f, 1.f};
        glUniform4f(program.mainVisible, visible.x, visible.y, visible.XMax(), visible.YMax());
    }

    GLuint unit = 0;
    for (std::size_t i = Shader::kMainTexture; i < values.size(); ++i) {
        const Shader::Kind kind = shader.Parameters()[i].kind;
        Vec4 numbers = values[i].numbers;
        if (kind == Shader::Kind::Texture) {
            const Texture* texture = i == Shader::kMainTexture ? mainTexture : values[i].texture.get();
            BindTexture(unit++, texture ? *texture : *m_White, values[i].repeat || numbers != Vec4(1.f, 1.f, 0.f, 0.f),
                        values[i].mipmaps);
            // An offset that has grown for hours would leave too few digits for the texels.
            numbers = {numbers.x, numbers.y, std::fmod(numbers.z, 1.f), std::fmod(numbers.w, 1.f)};
        }
        if (kind == Shader::Kind::Float) {
            glUniform1f(program.parameters[i], numbers.x);
        } else {
            glUniform4fv(program.parameters[i], 1, glm::value_ptr(numbers));
        }
    }
    return true;
}

void GlBackend::BindTexture(GLuint unit, const Texture& texture, bool repeat, bool mipmaps) {
    glActiveTexture(GL_TEXTURE0 + unit);
    mipmaps = mipmaps && texture.HasMipmaps();
    m_Resources.BindTexture(texture, mipmaps);
    glBindSampler(unit, m_Samplers[repeat || texture.Repeats()][mipmaps]);
}

void GlBackend::EndFrame() {
    glDisable(GL_SCISSOR_TEST);
    if (m_Target.Samples() > 0) {
        m_Resolved.Bind(m_Target.Size(), 0, false);
        m_Target.CopyTo(m_Resolved.Name(), Whole(m_Target.Size()));
    }
    const MadeLog::Ahead ahead;
    ReadAhead();
}

void GlBackend::Present() {
    if (m_Target.Name() == 0) return;
    const Rect shown = Screen::Letterbox(m_Surface);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (shown != Whole(m_Surface)) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Finished().CopyTo(0, shown);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Image GlBackend::ReadFrame() {
    if (m_Target.Name() == 0) return {};
    const Rect shown = Screen::Letterbox(m_Surface);
    const PixelSize size{RoundToInt(shown.width), RoundToInt(shown.height)};
    m_Picture.Bind(size, 0, false);
    // Upside down, since OpenGL reads the bottom row first.
    Finished().CopyTo(m_Picture.Name(), {0.f, shown.height, shown.width, -shown.height});

    Image image{size.width, size.height};
    image.bytes.resize(static_cast<std::size_t>(size.width) * size.height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Picture.Name());
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    // A picture of the frame is taken now and then, and its frame buffer is as large as the screen.
    m_Picture.Free();
    for (std::size_t alpha = 3; alpha < image.bytes.size(); alpha += 4) image.bytes[alpha] = 255;
    return image;
}

}  // namespace engine
