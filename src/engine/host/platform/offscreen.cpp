/*
 * Makes an OpenGL ES 2 context through EGL that draws into a pbuffer, a surface in memory, instead
 * of a window. The constructor finds the display, pixel format and context; the surface waits for
 * `bind`, which knows the size. A missing display, format, context or frame throws with EGL's
 * error code.
 */
#include "engine/host/platform/offscreen.h"

#include <array>
#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

namespace kivo {
namespace {

void require(bool done, const char* what) {
  if (!done)
    throw std::runtime_error(fmt::format("cannot {} for drawing off screen (EGL error {:#x})", what, eglGetError()));
}

}  // namespace

Offscreen::Offscreen() {
  // The whole process shares this display, so it is never terminated.
  display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  // Without the surfaceless platform the default display is tried; if that is missing too,
  // initialising it fails and throws.
  if (display_ == EGL_NO_DISPLAY) display_ = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  require(eglInitialize(display_, nullptr, nullptr) == EGL_TRUE, "open a display");

  // clang-format off
  constexpr std::array<EGLint, 13> kWanted{
      EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
      EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
  // clang-format on
  EGLint found = 0;
  require(eglChooseConfig(display_, kWanted.data(), &config_, 1, &found) == EGL_TRUE && found > 0,
          "find a pixel format");

  constexpr std::array<EGLint, 3> kVersion{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  // A context is made for the API bound to this thread, so this goes before `eglCreateContext`.
  eglBindAPI(EGL_OPENGL_ES_API);
  context_ = eglCreateContext(display_, config_, EGL_NO_CONTEXT, kVersion.data());
  require(context_ != EGL_NO_CONTEXT, "make a context");
}

Offscreen::~Offscreen() {
  if (surface_) eglDestroySurface(display_, surface_);
  eglDestroyContext(display_, context_);
}

void Offscreen::bind(Size pixels) {
  // The surface is kept while the size stays the same, since a pbuffer cannot be resized. If
  // making one fails, `surface_` is null and the next call tries again.
  if (!surface_ || pixels != size_) {
    if (surface_) eglDestroySurface(display_, surface_);
    const std::array<EGLint, 5> shape{EGL_WIDTH, static_cast<EGLint>(pixels.width), EGL_HEIGHT,
                                      static_cast<EGLint>(pixels.height), EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config_, shape.data());
    size_ = pixels;
  }
  require(surface_ && eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE, "make a frame");
}

void Offscreen::release() { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

}  // namespace kivo
