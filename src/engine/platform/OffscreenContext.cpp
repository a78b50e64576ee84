#include "engine/platform/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/platform/Service.h"

namespace engine {

OffscreenContext::OffscreenContext()
    : m_Display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(m_Display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        m_Context = eglCreateContext(m_Display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    if (!m_Context || !eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_Context))
        throw StartError("Pictures need OpenGL ES 3 without a display, which this machine does not offer.");
}

// The display stays open: closing it would unload the driver, only for the next picture to load it again.
OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(m_Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(m_Display, m_Context);
}

}  // namespace engine
