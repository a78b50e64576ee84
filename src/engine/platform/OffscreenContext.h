#pragma once

namespace engine {

/// An OpenGL ES 3 context that needs no display. It is current for as long as it lasts.
class OffscreenContext {
public:
    /// Throws a StartError when the machine offers none.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    void* m_Display = nullptr;
    void* m_Context = nullptr;
};

}  // namespace engine
