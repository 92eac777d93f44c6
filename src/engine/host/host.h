#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/agent.h"
#include "base/random.h"
#include "engine/host/audio.h"
#include "engine/host/bitmap.h"
#include "engine/host/display.h"
#include "engine/host/input.h"
#include "engine/host/native/native_views.h"
#include "engine/host/os.h"
#include "engine/host/render/render_device.h"
#include "engine/host/resources.h"

namespace kivo {

class FrameRecord;
class GlRenderer;
class GlyphCache;
class Offscreen;
class Window;

enum class HostMode {
  /// No window, no sound, no browser, and time passes only by `tick`. Nothing is rendered, or even set up for
  /// rendering, until a screenshot is asked for. Any number of these can live in one process.
  Headless,
  Window,
};

struct HostOptions {
  HostMode mode = HostMode::Headless;
  std::string title = "Kivo";
  Size viewSize{1136, 640};
  Os os = Os::Win32;
  std::uint64_t seed = 1;
};

/// What a headless host did in place of reaching the outside world. Tests may clear it.
struct Recording {
  std::vector<PlayedSound> sounds;
  std::vector<std::string> openedUrls;
};

/// The machine that the game runs on. Everything here belongs to the thread that made it.
class Host {
 public:
  /// `files` must outlive it. Throws `std::runtime_error` when a window cannot be opened.
  explicit Host(Files& files, HostOptions options = {});
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  /// Ends all agents first, while the rest of the host still stands.
  ~Host();

  [[nodiscard]] base::Scheduler& scheduler() { return scheduler_; }
  [[nodiscard]] base::Agent root() const { return scheduler_.root(); }
  [[nodiscard]] base::Random& random() { return random_; }
  [[nodiscard]] Files& files() const { return resources_.files(); }
  [[nodiscard]] Resources& resources() { return resources_; }
  [[nodiscard]] Display& display() { return display_; }
  [[nodiscard]] Input& input() { return input_; }
  [[nodiscard]] Audio& audio() { return audio_; }
  [[nodiscard]] NativeViews& nativeViews() { return nativeViews_; }

  /// One frame of logic, 1/60 s, which first hears of the files that have been written. Draws nothing.
  void tick();
  /// Ticks at 60 Hz of real time, draws, and sleeps in between, until `exit` or until the window is closed.
  void run();
  /// Draws the scene into the window and shows it, as `run` does after its ticks, and tells whether it did.
  ///
  /// A frame that would look as the last one did is not drawn again, nor is what an opaque picture or colour in front
  /// of it paints over; where the window keeps what it shows in the frame being drawn, only the part that changed is
  /// drawn again and shown. For `kLongestHold` after a new screen, a frame that would wait for a picture to decode or
  /// upload is not drawn: the window keeps the last one, and for at most `kHoldingWait` of each frame, a time that it
  /// would spend asleep anyway, waits for the decoder and uploads those that are ready, a large one in bands of rows
  /// over several frames. Does nothing in a headless host.
  bool present();
  static constexpr base::Seconds kLongestHold = 0.25;
  static constexpr base::Seconds kHoldingWait = 0.008;
  /// Makes `run` return once this frame is done.
  void exit() { exiting_ = true; }
  [[nodiscard]] bool exiting() const { return exiting_; }

  /// The app went to the background (its window was minimised) or came back. `run` does not tick in between.
  base::Signal<> paused;
  base::Signal<> resumed;
  void setActive(bool active);
  [[nodiscard]] bool active() const { return active_; }

  /// The picture by which the desktop shows the window.
  void setIcon(std::string_view uri);
  [[nodiscard]] Os os() const { return options_.os; }
  /// Language and country; a headless host always answers `kDefaultLocale`.
  [[nodiscard]] std::string locale() const;
  /// Hands an "http://", "https://" or "mailto:" address to the system's browser or mail composer, and refuses others.
  bool openUrl(const std::string& url);

  /// Renders the scene as it stands, as a window of that size would show it; a real window answers in its own size.
  /// Throws `std::runtime_error` when the machine has no OpenGL ES.
  [[nodiscard]] Bitmap screenshot(Size window);
  [[nodiscard]] Bitmap screenshot() { return screenshot(display_.viewSize()); }
  /// Of the last frame or screenshot rendered.
  [[nodiscard]] const FrameStats& frameStats() const;
  /// Those of the stages, then those of the native views.
  [[nodiscard]] std::vector<VisibleText> visibleTexts() const;
  [[nodiscard]] Recording& recording() { return recording_; }

 private:
  /// Draws the whole frame, or only the part given.
  void render(Size pixels, std::optional<FramePart> part = {});
  void drawScene(RenderDevice& device, Size pixels);
  /// What the window must draw again to show the scene as it stands: none when it shows it already, the whole frame,
  /// or, where the frame being drawn holds what the window shows, the part outside which nothing has changed.
  [[nodiscard]] std::optional<FramePart> changedPart(Size pixels);
  [[nodiscard]] bool holdsLastFrame();
  enum class PicturesPending { None, Uploading, Decoding };
  /// What drawing the scene now would wait for, once the pictures that are ready have been uploaded until `deadline`.
  [[nodiscard]] PicturesPending picturesPending(std::chrono::steady_clock::time_point deadline);

  HostOptions options_;
  /// Null in a headless host, which makes an offscreen context when it first needs one.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Offscreen> offscreen_;
  std::unique_ptr<GlRenderer> renderer_;
  /// What the window shows.
  std::unique_ptr<FrameRecord> shown_;
  Size shownPixels_;
  std::unique_ptr<GlyphCache> glyphs_;
  std::unique_ptr<Decoder> decoder_;
  base::Scheduler scheduler_;
  base::Random random_;
  Resources resources_;
  Audio audio_;
  Display display_;
  NativeViews nativeViews_;
  Input input_;
  Recording recording_;
  /// The end of the time after a new screen in which frames are held.
  std::chrono::steady_clock::time_point holdUntil_;
  bool active_ = true;
  bool exiting_ = false;
};

}  // namespace kivo
