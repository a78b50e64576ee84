#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/Handle.h"

namespace engine {

class Object;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    /// What the drawing thread made since the frame before, as MadeLog names it.
    std::vector<std::string> made;
    /// The part of it that the read-ahead made within its budget: the rest is what the frame had to make to draw.
    std::vector<std::string> madeAhead;
};

struct VisibleText {
    std::string text;
    Rect rect;              ///< In logical pixels from the bottom left, like a touch.
    Handle<Object> object;  ///< That of a text mesh; null for the GUI.
};

/// Draws the frames: the cameras in order, then the GUI. Until a context is attached it has the null back end, with
/// which the game runs just the same and nothing is drawn.
class Graphics {
public:
    Graphics();
    /// An attached context must still be current.
    ~Graphics();

    /// Draws with the OpenGL ES 3 context that is current, from now on; it needs no depth buffer and no multisampling.
    /// May come at any point of a run.
    void AttachContext();
    bool HasContext() const;

    /// For World::FrameHooks::draw. Always runs OnBeforeRender and OnGui. With a context and a size that is not empty,
    /// it also draws the screen, as large as fits into `surface`, into a buffer of its own.
    void DrawFrame(PixelSize surface = {});
    /// Draws the present state again, with the GUI of the last frame, and runs no callback: a picture between frames.
    void Redraw(PixelSize surface);
    /// Copies the last drawn frame to the context's window, between black bars. The caller then swaps.
    void Present();
    /// The last drawn frame, without the bars; empty when there is none.
    Image ReadFrame();
    bool SavePng(const std::string& file) { return ReadFrame().SavePng(file); }
    /// Waits until the drawing is done, for measuring.
    void Finish();

    /// Of the last drawn frame.
    DrawStatistics Statistics() const;
    /// True while programs, pictures or mesh buffers that the scene can show are still being made ahead, beside the
    /// frames.
    bool IsReadingAhead() const;
    /// The same, leaving aside what only the cameras that are not running show, as a menu put away with its camera.
    bool IsReadingAheadForRunningCameras() const;
    /// Whether the game should wait before it shows what needs all that made: true while frames are drawn one after
    /// another and something that the running cameras can show is still to be made ahead, counting the templates
    /// that were read since the last frame drawn, which that frame has not seen. What is put away goes on being made
    /// after that, within the same few milliseconds a frame. False when frames are drawn only now and then, as for a
    /// picture, or not at all: then nothing makes ahead between them, and the game goes on as it would without a
    /// screen.
    static bool IsMakingAhead();
    /// The text meshes that a camera sees and the texts of the last GUI pass, in the order of drawing. Needs no
    /// context.
    std::vector<VisibleText> VisibleTexts() const;

private:
    struct Parts;

    void Draw(PixelSize surface, bool runCallbacks);

    std::unique_ptr<Parts> m_Parts;
};

}  // namespace engine
