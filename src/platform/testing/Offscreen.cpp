/*
 * Draws into a framebuffer of an EGL context that has no surface, and reads the pixels back. All
 * calls share one `target`: `bind` creates its context when there is none and fits the storage to
 * the size, and `read` relies on the size that `bind` recorded. `capture` runs the two around one
 * draw.
 */
#include "platform/testing/Offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace quintara {
namespace {

struct Target {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    GLuint framebuffer = 0;
    GLuint colors = 0;
    int width = 0;
    int height = 0;
} target;

// With no surface there is no default framebuffer to draw to, hence the framebuffer made here. Its
// names can only be generated once the context is current.
bool makeContext() {
    constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    target.display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(target.display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
    target.context = eglCreateContext(target.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion.data());
    if (target.context == EGL_NO_CONTEXT) return false;
    eglMakeCurrent(target.display, EGL_NO_SURFACE, EGL_NO_SURFACE, target.context);
    glGenFramebuffers(1, &target.framebuffer);
    glGenRenderbuffers(1, &target.colors);
    return true;
}

}  // namespace

Result<Bitmap> Offscreen::capture(Application& application, int width, int height) {
    if (const auto bound = bind(width, height); !bound) return bound.failure();
    application.draw();
    return read();
}

Result<> Offscreen::bind(int width, int height) {
    if (target.context == EGL_NO_CONTEXT && !makeContext()) {
        return Failure{fmt::format("No OpenGL ES 3 without a display (EGL error {:#x})", eglGetError())};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // An unchanged size keeps the storage, and with it the previous picture until something is
    // drawn over it.
    if (width != target.width || height != target.height) {
        glBindRenderbuffer(GL_RENDERBUFFER, target.colors);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.colors);
        target.width = width;
        target.height = height;
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        return Failure{fmt::format("No framebuffer of {} x {}", width, height)};
    }
    return {};
}

Result<Bitmap> Offscreen::read() {
    // Rows of four-byte pixels meet OpenGL's default packing alignment of 4, so no padding comes
    // between them.
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{target.width} * 4;
    Bitmap bitmap{target.width, target.height, std::string(rowBytes * target.height, '\0')};
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL keeps an error until asked, so this may also report one from the drawing before.
    if (const GLenum error = glGetError()) return Failure{fmt::format("OpenGL error {:#x}", error)};

    // OpenGL's first row is the bottom one.
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * rowBytes; };
    // Swaps rows in pairs from the outside in: of 5 rows, 0 with 4 and 1 with 3, while 2 stays.
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
    }
    return bitmap;
}

void Offscreen::finish() {
    glFinish();
}

void Offscreen::loseContext() {
    if (target.context == EGL_NO_CONTEXT) return;
    // EGL puts off destroying a context that is still current, so it is released first.
    eglMakeCurrent(target.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(target.display, target.context);
    // The size returns to zero as well, which makes the next `bind` allocate storage for the new
    // renderbuffer.
    target = {};
    makeContext();
}

}  // namespace quintara
