#pragma once

#include <chrono>
#include <deque>
#include <future>
#include <optional>

#include "engine/render/Graphics.h"
#include "engine/render/backend/Batcher.h"
#include "engine/render/backend/GlResources.h"
#include "engine/render/backend/GlTarget.h"

namespace engine {

/// Draws batches with the current OpenGL ES 3 context.
class GlBackend {
public:
    GlBackend();
    ~GlBackend();

    /// `inARow` when frames are being drawn one after another, as in a window, and not only now and then.
    void BeginFrame(PixelSize surface, bool inARow = true);
    /// Clears the depth, and the colour too if one is given.
    void Clear(std::optional<Color> color);
    void Draw(const Batcher& batcher, const View& view);
    /// Hands over what has been drawn, without waiting for it.
    void Flush() { glFlush(); }
    /// Also makes ahead what a few milliseconds allow: uploads the pictures read ahead as they are ready, waiting for
    /// those that the game waits for, and starts reading the next.
    void EndFrame();
    /// What a renderer draws, to be made ahead.
    struct Drawing {
        Ref<Material> material;
        Ref<Mesh> mesh;           ///< One that is drawn whole with the material, from buffers of its own, if any.
        bool ownTexture = false;  ///< The renderer puts a texture of its own in place of the material's main one.
        /// Only a camera that is not running shows it, as a menu put away with its camera: what the running cameras
        /// show is made first, and does not wait for it.
        bool putAway = false;
    };
    /// In the first frame of a scene, given what it can show: frees the textures that the scene before did not draw,
    /// and those that it could show and this one cannot. The programs, textures and mesh buffers that the context
    /// lacks are then made ahead beside the frames that follow, as many a frame as a few milliseconds allow, so that
    /// play need not wait for one, nor the scene's first frame for them all.
    void StartScene(std::vector<Drawing> drawings);
    /// Later in the scene, for what a template that it has read since can show: these are made ahead after the rest
    /// of their kind, and what the running cameras show before what is put away.
    void ReadAheadToo(std::vector<Drawing> drawings);

    void Present();
    Image ReadFrame();
    void Finish() { glFinish(); }
    DrawStatistics Statistics() const { return m_Statistics; }
    bool IsReadingAhead() const {
        return !m_DrawingsAhead.empty() || !m_ToReadAhead.empty() || !m_ReadingAhead.empty();
    }
    /// Whether what the running cameras can show is still being made ahead, leaving aside what is put away.
    bool IsReadingAheadForRunningCameras() const;

private:
    struct Waiting {
        const Texture* texture;
        bool mipmaps;
        bool trimmed;          ///< Its quads are trimmed to its visible part, which is found before the pixels go.
        Ref<Texture> kept;     ///< Held while it is read ahead, as a scene load may free it meanwhile.
        bool putAway = false;  ///< Only what is put away shows it.
    };
    struct Reading {
        Waiting picture;
        std::future<std::vector<Image>> levels;
    };
    /// Whether one more picture of `bytes` may be decoded beside `count` others of `held` bytes.
    bool RoomFor(std::size_t held, std::size_t bytes, std::size_t count) const;

    void Upload(const Batcher& batcher);
    /// Uploads the pictures that the batches are the first to draw.
    void UploadNewTextures(const Batcher& batcher);
    /// Adds the material's textures that the next bind would upload; `mainTexture` stands in for its own. With
    /// `ownTexture`, the renderer brings one that is not known here.
    void FindNewTextures(const Material& material, const Texture* mainTexture, std::vector<Waiting>& waiting,
                         bool ownTexture = false);
    /// Decodes and prepares a few side by side, as a new scene brings many.
    void UploadTextures(const std::vector<Waiting>& waiting);
    /// Decodes the picture and makes its smaller levels, on any thread.
    static std::vector<Image> Prepared(const Waiting& picture);
    static std::future<std::vector<Image>> PrepareAside(Waiting picture);
    void ReadAhead();
    /// Starts reading pictures ahead, as many at once as UploadTextures decodes side by side.
    void StartReadingAhead();
    /// Uploads the pictures read ahead that are ready, unless a frame has drawn them meanwhile, until `until`, and at
    /// least one if `atLeastOne`.
    void UploadReadAhead(std::chrono::steady_clock::time_point until, bool atLeastOne = false);
    /// Uploads, for a frame that draws them, all of those being read ahead that it `wanted`, waiting for each.
    void UploadReadAhead(const std::vector<Waiting>& wanted);
    /// Uploads what a reader has decoded, unless the picture has been uploaded meanwhile.
    void UploadDecoded(Reading& reading);
    void ApplyState(const Batcher::Look& look);
    /// False when the shader is broken.
    bool ApplyMaterial(const Batcher::Batch& batch, const View& view);
    void BindTexture(GLuint unit, const Texture& texture, bool repeat, bool mipmaps);
    void PointAtInstance(std::size_t first);
    /// The target that holds the finished frame.
    const GlTarget& Finished() const { return m_Target.Samples() > 0 ? m_Resolved : m_Target; }

    GlResources m_Resources;
    std::deque<Drawing> m_DrawingsAhead;
    std::deque<Waiting> m_ToReadAhead;
    std::vector<Reading> m_ReadingAhead;
    GlTarget m_Target;
    GlTarget m_Resolved;  ///< The samples of a multisampled frame, averaged.
    GlTarget m_Picture;   ///< A frame at the size in which it is shown.
    Ref<Texture> m_White;
    bool m_IsSoftware;
    GLuint m_StreamArray = 0, m_VertexBuffer = 0, m_IndexBuffer = 0, m_InstanceBuffer = 0;
    GLuint m_Samplers[2][2] = {};  ///< By whether they repeat, and whether they use mipmaps.
    GLint m_MostSamples = 0;
    PixelSize m_Surface;
    int m_Pass = 0;
    bool m_DepthWritten = false;  ///< Until then, nothing needs the depth test.
    bool m_InARow = true;         ///< Frames are drawn one after another.
    DrawStatistics m_Statistics;
};

}  // namespace engine
