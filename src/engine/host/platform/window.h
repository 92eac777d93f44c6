#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/host/bitmap.h"
#include "engine/host/geometry.h"
#include "engine/host/platform/part_copier.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace kivo {

class Host;

/// The desktop window, its OpenGL ES context, and the mouse and keyboard as the host's finger and keys.
class Window {
 public:
  /// Throws `std::runtime_error` when there is no display or no OpenGL ES.
  Window(const std::string& title, Size view);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// Hands `host` all that has happened since the last call; with `wait`, sleeps until something has.
  void deliverEvents(Host& host, bool wait);

  /// The size of the frame, which on a dense display is more than that of the window.
  [[nodiscard]] Size pixels() const;
  /// Makes the window's OpenGL context the thread's current one, with a frame of the window's size as it stands. All
  /// that is drawn or uploaded for the window comes after it.
  void makeCurrent();
  /// Whether the frame being drawn holds what the window shows, so that drawing only what changes and showing that
  /// part alone shows the whole scene.
  [[nodiscard]] bool holdsShownFrame() const { return holdsShownFrame_; }
  /// Shows the frame, or, where the window holds what it shows, only `part` of it.
  void present(std::optional<FramePart> part = {});
  /// Whether the window has had to be drawn again since the last call, as when it was uncovered.
  [[nodiscard]] bool takeExposed() { return std::exchange(exposed_, false); }
  void setIcon(const Bitmap& icon);

 private:
  void deliver(const SDL_Event& event, Host& host);
  static void deliverKey(const SDL_KeyboardEvent& event, Host& host);
  void deliverWindowChange(const SDL_WindowEvent& event, Host& host);
  [[nodiscard]] Vec2 toView(int x, int y) const;
  void close();

  Size view_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::unique_ptr<PartCopier> copier_;
  /// The window's size when its context was last made current: that of the frame being drawn.
  Size drawnSize_;
  bool holdsShownFrame_ = false;
  bool exposed_ = false;
};

/// The user's language and country, such as "en-US".
[[nodiscard]] std::string systemLocale();
/// Opens the address with whatever program the desktop has for it.
bool openWithSystem(const std::string& url);

}  // namespace kivo
