#include "engine/host/platform/part_copier.h"

#include <array>
#include <string_view>
#include <utility>

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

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

template <class Function>
Function symbol(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace
#endif

void PartCopier::Unload::operator()(void* library) const { dlclose(library); }

std::unique_ptr<PartCopier> PartCopier::forWindow(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!rendersInSoftware() || SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11)
    return nullptr;
  // The GLX functions come from the GLX library itself, and only if the process has loaded it: the GL loader hands out
  // a stub for any name, which under a context made through EGL does not do what the name says.
  Library glx;
  for (const char* name : {"libGL.so.1", "libGLX.so.0"}) {
    if (glx.reset(dlopen(name, RTLD_LAZY | RTLD_NOLOAD)); glx) break;
  }
  if (!glx) return nullptr;
  using CurrentContext = void* (*)();
  using CurrentDrawable = unsigned long (*)();
  using Extensions = const char* (*)(Display*, int);
  using ProcAddress = void* (*)(const unsigned char*);
  const auto currentContext = symbol<CurrentContext>(glx.get(), "glXGetCurrentContext");
  const auto currentDrawable = symbol<CurrentDrawable>(glx.get(), "glXGetCurrentDrawable");
  const auto extensions = symbol<Extensions>(glx.get(), "glXQueryExtensionsString");
  const auto procAddress = symbol<ProcAddress>(glx.get(), "glXGetProcAddressARB");
  if (currentContext == nullptr || currentDrawable == nullptr || extensions == nullptr || procAddress == nullptr)
    return nullptr;
  // With GLX, the window's context is the current GLX context and the window its drawable.
  void* const context = currentContext();
  if (context == nullptr || context != SDL_GL_GetCurrentContext() || currentDrawable() != system.info.x11.window)
    return nullptr;
  Display* display = system.info.x11.display;
  const char* names = extensions(display, DefaultScreen(display));
  if (names == nullptr || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos)
    return nullptr;
  const auto copy = reinterpret_cast<Copy>(procAddress(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
  if (copy == nullptr) return nullptr;
  return std::unique_ptr<PartCopier>(new PartCopier(std::move(glx), copy, display, system.info.x11.window));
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
