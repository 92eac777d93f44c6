#pragma once

#include "engine/host/geometry.h"

namespace kivo {

/// An OpenGL ES context that draws into memory and needs no display. Each is independent of all others.
class Offscreen {
 public:
  /// Throws `std::runtime_error` when the machine cannot provide one.
  Offscreen();
  Offscreen(const Offscreen&) = delete;
  Offscreen& operator=(const Offscreen&) = delete;
  ~Offscreen();

  /// Makes it current, with a frame of that size, until `release`.
  void bind(Size pixels);
  void release();

 private:
  // EGL's handles, whose header would bring a window system's with it.
  void* display_ = nullptr;
  void* config_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;
  Size size_;
};

}  // namespace kivo
