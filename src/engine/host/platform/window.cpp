/*
 * Opens the game's window with its OpenGL ES context, shows finished frames and feeds what happens
 * to the window into the host. `deliverEvents` drains SDL's queue and `deliver` sorts the events:
 * mouse positions pass through `toView`, keys get the game's names, and window changes pause or
 * wake the host. `present` swaps whole frames or, where a `PartCopier` exists, copies just the
 * changed part, and records which in `holdsShownFrame_`.
 */
#include "engine/host/platform/window.h"

#include <array>
#include <memory>
#include <stdexcept>
#include <utility>

#include <SDL.h>

#include "base/text.h"
#include "engine/host/host.h"
#include "engine/host/platform/heap.h"

namespace kivo {
namespace {

constexpr int kSmallestWidth = 320;
constexpr int kSmallestHeight = 200;

constexpr std::array<std::pair<SDL_Keycode, std::string_view>, 12> kNamedKeys{{
    {SDLK_ESCAPE, key::kBack},
    {SDLK_AC_BACK, key::kBack},
    {SDLK_UP, key::kUp},
    {SDLK_DOWN, key::kDown},
    {SDLK_LEFT, key::kLeft},
    {SDLK_RIGHT, key::kRight},
    {SDLK_RETURN, key::kEnter},
    {SDLK_KP_ENTER, key::kEnter},
    {SDLK_BACKSPACE, key::kBackspace},
    {SDLK_DELETE, key::kDelete},
    {SDLK_HOME, key::kHome},
    {SDLK_END, key::kEnd},
}};

/// Empty for a key that the game has no name for.
std::string nameOf(SDL_Keycode code) {
  for (const auto& [known, name] : kNamedKeys) {
    if (code == known) return std::string(name);
  }
  // Printable ASCII names itself in upper case: `a` (97) becomes "A", while a code above `~` (126)
  // that is not in the table gives an empty name.
  return code >= ' ' && code <= '~' ? base::toUpper(std::string(1, static_cast<char>(code))) : "";
}

template <class T>
std::unique_ptr<T, decltype(&SDL_free)> owned(T* allocatedBySdl) {
  return {allocatedBySdl, SDL_free};
}

}  // namespace

Window::Window(const std::string& title, Size view) : view_(view) {
  // Before the renderer's textures fill the heap.
  keepPicturesOutOfTheHeap();
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // While a button is held, motion still arrives from outside the window, so a drag can leave it
  // and come back.
  SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

  // SDL reads these attributes when it creates the window and context, so they are set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(view.width), static_cast<int>(view.height),
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    // Copied before `close`, whose SDL calls may replace the message. A constructor that throws
    // gets no destructor call, so `close` is called here.
    const std::string reason = SDL_GetError();
    close();
    throw std::runtime_error("cannot open an OpenGL ES 2.0 window: " + reason);
  }
  SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
  SDL_GL_SetSwapInterval(1);
  copier_ = PartCopier::forWindow(window_);
}

Window::~Window() { close(); }

void Window::close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::pixels() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::present(std::optional<FramePart> part) {
  const Size frame = pixels();
  // The first frame and the first after a resize are swapped; from the next one on, at an
  // unchanged size, copying takes over. Without a copier every frame is swapped.
  if (!copier_ || frame != copiedSize_) {
    // What a swapped frame leaves in the next one is undefined.
    SDL_GL_SwapWindow(window_);
    copiedSize_ = frame;
    holdsShownFrame_ = false;
    return;
  }
  const int height = static_cast<int>(frame.height);
  const FramePart shown = part.value_or(FramePart{.width = static_cast<int>(frame.width), .height = height});
  // An empty part means nothing changed: the screen is left alone, and the frame still counts as
  // shown.
  if (shown.width > 0 && shown.height > 0) copier_->copy(shown, height);
  holdsShownFrame_ = true;
}

void Window::setIcon(const Bitmap& icon) {
  // SDL wants writable pixels, so it gets a copy. The surface only borrows it, and SDL keeps an
  // icon of its own, so both may go at the end.
  Bitmap pixels = icon;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(&pixels.at(0, 0), icon.width(), icon.height(), sizeof(Pixel) * 8,
                                         icon.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_, surface);
  SDL_FreeSurface(surface);
}

Vec2 Window::toView(int x, int y) const {
  int width = 0;
  int height = 0;
  // Mouse positions come in window units, which can differ from `pixels()` on a high-density
  // display. If the view, 800 wide, is fitted between x 400 and 1200, a mouse at 300 becomes -100,
  // outside the view.
  SDL_GetWindowSize(window_, &width, &height);
  const Box shown = fitted(view_, {static_cast<double>(width), static_cast<double>(height)});
  return Transform::mapping(shown, {0, 0, view_.width, view_.height})
      .apply({static_cast<double>(x), static_cast<double>(y)});
}

void Window::deliverEvents(Host& host, bool wait) {
  // With no event to fill, waiting leaves the event in the queue for the loop below.
  if (wait) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) deliver(event, host);
}

void Window::deliver(const SDL_Event& event, Host& host) {
  Input& input = host.input();
  switch (event.type) {
    case SDL_QUIT:
      return host.exit();
    case SDL_MOUSEBUTTONDOWN: {
      // The black bars are no part of the screen, and what lies under them must not be pressed.
      const Vec2 position = toView(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT && Box{0, 0, view_.width, view_.height}.contains(position))
        input.press(position);
      return;
    }
    case SDL_MOUSEMOTION:
      return input.moveTo(toView(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      // Not limited to the view, so a press that was dragged onto the bars still ends.
      if (event.button.button == SDL_BUTTON_LEFT) input.release();
      return;
    case SDL_MOUSEWHEEL:
      return input.scroll(toView(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return deliverKey(event.key, host);
    case SDL_TEXTINPUT:
      return input.typeText(event.text.text);
    case SDL_WINDOWEVENT:
      return deliverWindowChange(event.window, host);
    default:
      return;
  }
}

void Window::deliverKey(const SDL_KeyboardEvent& event, Host& host) {
  const bool down = event.type == SDL_KEYDOWN;
  if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
    return host.input().typeText(owned(SDL_GetClipboardText()).get());
  }
  const std::string name = nameOf(event.keysym.sym);
  if (name.empty()) return;
  down ? host.input().pressKey(name, event.repeat != 0) : host.input().releaseKey(name);
}

void Window::deliverWindowChange(const SDL_WindowEvent& event, Host& host) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Without focus the button's release may not arrive, and the press would stay down.
      return host.input().release();
    case SDL_WINDOWEVENT_EXPOSED:
      exposed_ = true;
      return;
    case SDL_WINDOWEVENT_MINIMIZED:
      return host.setActive(false);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      exposed_ = true;
      return host.setActive(true);
    default:
      return;
  }
}

std::string systemLocale() {
  const auto preferred = owned(SDL_GetPreferredLocales());
  // The locales "C" and "POSIX" name no language.
  if (!preferred || !preferred->language || base::toLower(preferred->language) != preferred->language)
    return std::string(kDefaultLocale);
  // Only the first, most preferred locale counts: `en` with `US` gives "en-US", and without a
  // country "en".
  return preferred->country ? std::string(preferred->language) + '-' + preferred->country : preferred->language;
}

// True says that the system took the request, not that the page opened.
bool openWithSystem(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

}  // namespace kivo
