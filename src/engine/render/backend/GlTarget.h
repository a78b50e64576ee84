#pragma once

#include <GLES3/gl3.h>

#include "engine/math/Shapes.h"
#include "engine/render/Screen.h"

namespace engine {

/// A frame buffer of our own.
class GlTarget {
public:
    GlTarget() = default;
    GlTarget(const GlTarget&) = delete;
    ~GlTarget() { Free(); }

    /// Binds it, and makes it anew if it was different.
    void Bind(PixelSize size, int samples, bool withDepth);
    /// Stretches the picture into a part of another frame buffer; 0 is the window's.
    void CopyTo(GLuint frameBuffer, Rect area) const;

    GLuint Name() const { return m_FrameBuffer; }
    PixelSize Size() const { return m_Size; }
    int Samples() const { return m_Samples; }

    /// Gives its memory back; the next Bind makes it anew.
    void Free();

private:
    GLuint m_FrameBuffer = 0, m_Color = 0, m_Depth = 0;
    PixelSize m_Size;
    int m_Samples = 0;
};

}  // namespace engine
