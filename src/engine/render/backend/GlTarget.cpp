/*
 * Holds an off-screen frame in render buffers, which Bind makes again when the size or sample
 * count changes and CopyTo copies into another frame buffer.
 */
#include "engine/render/backend/GlTarget.h"

namespace engine {

void GlTarget::Bind(PixelSize size, int samples, bool withDepth) {
    if (size == m_Size && samples == m_Samples) return glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
    Free();
    // Set after Free, which clears the size.
    m_Size = size;
    m_Samples = samples;
    glGenFramebuffers(1, &m_FrameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_FrameBuffer);
    const auto attach = [&](GLuint& buffer, GLenum format, GLenum attachment) {
        glGenRenderbuffers(1, &buffer);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this makes ordinary storage, so one call serves both kinds.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(m_Color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    if (withDepth) attach(m_Depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void GlTarget::CopyTo(GLuint frameBuffer, Rect area) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_FrameBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frameBuffer);
    // At the same size texels are copied one to one; only a stretched picture needs smoothing.
    const bool sameSize = RoundToInt(area.width) == m_Size.width && RoundToInt(area.height) == m_Size.height;
    glBlitFramebuffer(0, 0, m_Size.width, m_Size.height, RoundToInt(area.x), RoundToInt(area.y),
                      RoundToInt(area.XMax()), RoundToInt(area.YMax()), GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

void GlTarget::Free() {
    glDeleteFramebuffers(1, &m_FrameBuffer);
    glDeleteRenderbuffers(1, &m_Color);
    glDeleteRenderbuffers(1, &m_Depth);
    m_FrameBuffer = m_Color = m_Depth = 0;
    // Clearing the size is what makes the next Bind see a difference and build the buffers again.
    m_Size = {};
}

}  // namespace engine
