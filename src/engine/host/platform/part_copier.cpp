#include "engine/host/platform/part_copier.h"

#include <array>
#include <string_view>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>

namespace kivo {
#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

constexpr std::array<std::string_view, 4> kSoftwareRenderers{"llvmpipe", "softpipe", "Software Rasterizer",
                                                             "SwiftShader"};

bool rendersInSoftware() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  if (renderer == nullptr) return false;
  const std::string_view name(renderer);
  for (const std::string_view software : kSoftwareRenderers) {
    if (name.find(software) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace
#endif

std::unique_ptr<PartCopier> PartCopier::forWindow(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!rendersInSoftware() || SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11)
    return nullptr;
  // With GLX, the window is the context's drawable; a context made through EGL has no GLX context current.
  using CurrentContext = void* (*)();
  using Extensions = const char* (*)(Display*, int);
  const auto current = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto extensions = reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (current == nullptr || extensions == nullptr || copy == nullptr || current() == nullptr) return nullptr;
  Display* display = system.info.x11.display;
  const char* names = extensions(display, DefaultScreen(display));
  if (names == nullptr || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
    return nullptr;
  return std::unique_ptr<PartCopier>(new PartCopier(copy, display, system.info.x11.window));
#else
  static_cast<void>(window);
  return nullptr;
#endif
}

void PartCopier::copy(FramePart part, int frameHeight) const {
  // GLX counts rows from the bottom.
  copy_(display_, drawable_, part.x, frameHeight - part.y - part.height, part.width, part.height);
}

}  // namespace kivo
