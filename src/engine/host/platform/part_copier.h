#pragma once

#include <memory>
#include <utility>

#include "engine/host/render/render_device.h"

struct SDL_Window;

namespace kivo {

/// Puts a part of the frame being drawn on screen without swapping it, so that the frame keeps all that was drawn in it
/// and the next one need only draw what changes. A software renderer, which fills every pixel on the processor and
/// never waits for the screen's refresh, gains most of a frame's time by it; where the renderer is no such one, or the
/// window system cannot copy a part (only X11 with GLX can), there is none, and frames are swapped whole.
class PartCopier {
 public:
  /// For the window's OpenGL context, which must be current, or null.
  [[nodiscard]] static std::unique_ptr<PartCopier> forWindow(SDL_Window* window);

  /// Of a frame `frameHeight` pixels high; returns once it is on screen.
  void copy(FramePart part, int frameHeight) const;

 private:
  using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
  struct Unload {
    void operator()(void* library) const;
  };
  using Library = std::unique_ptr<void, Unload>;

  PartCopier(Library glx, Copy copy, void* display, unsigned long drawable)
      : glx_(std::move(glx)), copy_(copy), display_(display), drawable_(drawable) {}

  /// Holds the library that `copy_` lies in.
  Library glx_;
  Copy copy_;
  void* display_;
  unsigned long drawable_;
};

}  // namespace kivo
