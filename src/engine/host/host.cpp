/*
 * Assembles the machine that a game runs on and drives it by one loop. `run` turns real time into
 * ticks of logic, and after them `present` decides whether to hold the last frame, skip one that
 * looks the same, or redraw a part. Those decisions and the real drawing all go through
 * `drawScene`, fed to a different device each time: a probe for pending pictures, a record to
 * compare, the renderer. A null `window_` is what makes the host headless: sounds and addresses
 * are then recorded, and only `screenshot` renders.
 */
#include "engine/host/host.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

#include "base/log.h"
#include "engine/host/canvas.h"
#include "engine/host/decoder.h"
#include "engine/host/files.h"
#include "engine/host/frame_pacer.h"
#include "engine/host/platform/mixer.h"
#include "engine/host/platform/offscreen.h"
#include "engine/host/platform/window.h"
#include "engine/host/render/covers.h"
#include "engine/host/render/frame_record.h"
#include "engine/host/render/gl_renderer.h"
#include "engine/host/render/glyph_cache.h"

namespace kivo {
namespace {

using Duration = std::chrono::duration<base::Seconds>;
using Clock = std::chrono::steady_clock;

Clock::duration onClock(base::Seconds seconds) {
  return std::chrono::duration_cast<Clock::duration>(Duration(seconds));
}

base::Seconds realTime() { return Duration(std::chrono::steady_clock::now().time_since_epoch()).count(); }

/// Where the view goes in a window, on whole pixels so that its edges are clean.
Box letterbox(Size view, Size window) {
  const Box box = fitted(view, window);
  return {std::floor(box.x), std::floor(box.y), std::round(box.width), std::round(box.height)};
}

/// The whole pixels of `frame` that a triangle within `extent` can touch.
FramePart covering(const Extent& extent, FramePart frame) {
  // Rounding outward keeps the pixels that an edge only grazes: an extent from 10.3 to 20.2 gives
  // `x` 10 and width 21 - 10 = 11. Clamping cuts off what lies outside the frame.
  const auto edge = [](float at, int most) { return std::clamp(static_cast<int>(at), 0, most); };
  const int left = edge(std::floor(extent.left), frame.width);
  const int top = edge(std::floor(extent.top), frame.height);
  return {.x = left,
          .y = top,
          .width = edge(std::ceil(extent.right), frame.width) - left,
          .height = edge(std::ceil(extent.bottom), frame.height) - top};
}

}  // namespace

// Members are built in the order of their declaration, and several lean on earlier ones: `window_`
// picks the decoder's mode and whether a mixer is opened, and `display_` needs `resources_`, which
// needs `decoder_`. Keep that order when adding one.
Host::Host(Files& files, HostOptions options)
    : options_(std::move(options)),
      window_(options_.mode == HostMode::Window ? std::make_unique<Window>(options_.title, options_.viewSize)
                                                : nullptr),
      renderer_(std::make_unique<GlRenderer>()),
      glyphs_(std::make_unique<GlyphCache>()),
      decoder_(std::make_unique<Decoder>(window_ ? Decoder::Mode::Background : Decoder::Mode::OnDemand)),
      random_(options_.seed),
      resources_(files, *decoder_),
      audio_(files, *decoder_, window_ ? Mixer::open() : nullptr),
      display_(resources_, options_.viewSize),
      nativeViews_(display_, scheduler_.root()),
      input_(scheduler_.root(), nativeViews_) {
  if (!window_) audio_.soundPlayed.add([this](const PlayedSound& sound) { recording_.sounds.push_back(sound); });
}

Host::~Host() { scheduler_.shutDown(); }

void Host::tick() {
  files().deliverWrites();
  scheduler_.tick();
}

void Host::run() {
  FramePacer pacer(realTime());
  while (!exiting_) {
    if (window_) window_->deliverEvents(*this, false);
    while (window_ && !active_ && !exiting_) {
      window_->deliverEvents(*this, true);
      // Starts the count afresh, so that time spent in the background is not made up for in a
      // burst of ticks.
      pacer = FramePacer(realTime());
    }
    const int ticks = pacer.takeTicks(realTime());
    for (int i = 0; i < ticks && !exiting_; ++i) tick();
    if (ticks > 0) present();
    std::this_thread::sleep_for(Duration(pacer.nextTick() - realTime()));
  }
}

bool Host::present() {
  if (!window_) return false;
  // Even a held frame uploads pictures.
  window_->makeCurrent();
  // Asked before `changedPart`, which replaces `shown_` and takes the window's exposed mark; a
  // held frame must leave both for the one that is drawn later.
  if (holdsLastFrame()) return false;
  const Size pixels = window_->pixels();
  if (const auto part = changedPart(pixels)) {
    render(pixels, *part);
    window_->present(*part);
  } else {
    // The window shows the scene as it stands.
    resources_.frameDrawn();
  }
  return true;
}

std::optional<FramePart> Host::changedPart(Size pixels) {
  auto next = std::make_unique<FrameRecord>();
  drawScene(*next, pixels);
  const bool exposed = window_->takeExposed();
  FramePart part{.width = static_cast<int>(pixels.width), .height = static_cast<int>(pixels.height)};
  // A part can be worked out only against a record of the same size that the window still shows;
  // otherwise the whole frame is due.
  if (!exposed && shown_ && pixels == shownPixels_) {
    const std::optional<Extent> changed = next->changedSince(*shown_);
    if (!changed) return std::nullopt;
    // Where the frame being drawn does not hold the shown picture, even a small change needs the
    // whole frame.
    if (window_->holdsShownFrame()) part = covering(*changed, part);
  }
  shown_ = std::move(next);
  shownPixels_ = pixels;
  return part;
}

bool Host::holdsLastFrame() {
  const Clock::time_point now = Clock::now();
  if (display_.takeCleared()) holdUntil_ = now + onClock(kLongestHold);
  if (now >= holdUntil_) return false;
  // The earlier limit wins: with a hold that ends at 10.250 s, a frame at 10.100 waits until
  // 10.108, but one at 10.245 only until 10.250.
  const Clock::time_point waitUntil = std::min(holdUntil_, now + onClock(kHoldingWait));
  for (;;) {
    const PicturesPending pending = picturesPending(waitUntil);
    if (pending == PicturesPending::None) return false;
    // Past the hold, the frame is drawn, and its thread decodes and uploads what is left.
    if (Clock::now() >= waitUntil) return Clock::now() < holdUntil_;
    if (pending == PicturesPending::Decoding) decoder_->awaitProgress(waitUntil);
  }
}

void Host::setActive(bool active) {
  if (active == std::exchange(active_, active)) return;
  // The finger lifts before `paused` fires, so whoever took the Down has had its Up by the time
  // the game pauses.
  if (!active) input_.release();
  (active ? resumed : paused)();
}

void Host::setIcon(std::string_view uri) {
  if (!window_) return;
  if (const auto icon = Bitmap::decode(files().read(uri).value_or(""))) {
    window_->setIcon(*icon);
  } else {
    base::warn("Cannot load icon {}", uri);
  }
}

std::string Host::locale() const { return window_ ? systemLocale() : std::string(kDefaultLocale); }

// The prefixes are compared as written, so one in capitals is refused. The check comes before the
// headless branch, so a test meets the same refusals as a real window.
bool Host::openUrl(const std::string& url) {
  // Addresses can come from a server, and the system would as readily open a local file or program.
  if (!url.starts_with("http://") && !url.starts_with("https://") && !url.starts_with("mailto:")) {
    base::warn("Refused to open {}", url);
    return false;
  }
  if (window_) return openWithSystem(url);
  recording_.openedUrls.push_back(url);
  return true;
}

Bitmap Host::screenshot(Size window) {
  if (window_) {
    window_->makeCurrent();
    render(window_->pixels());
    // What the frame holds is no longer what the window shows.
    shown_.reset();
    return renderer_->readFrame();
  }
  if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
  offscreen_->bind(window);
  render(window);
  Bitmap frame = renderer_->readFrame();
  offscreen_->release();
  return frame;
}

Host::PicturesPending Host::picturesPending(Clock::time_point deadline) {
  /// Stands in for the renderer: starts to decode what it would wait for, and uploads what has been decoded until the
  /// deadline, so that the frame that is drawn at last need not do it all.
  struct Probe final : RenderDevice {
    Probe(GlRenderer& renderer, Clock::time_point deadline) : renderer(renderer), deadline(deadline) {}
    void draw(const Material& material, std::span<const Vertex> /*triangles*/) override {
      if (!material.texture) return;
      Texture& texture = *material.texture;
      texture.startLoading();
      // Decoding outranks uploading whatever the order of the draws: a texture to upload, then one
      // still loading, then another to upload ends as `Decoding`, and the caller then waits for
      // the decoder.
      if (texture.state() == LoadState::Loading) {
        pending = PicturesPending::Decoding;
      } else if (!renderer.prepare(material, deadline) && pending == PicturesPending::None) {
        pending = PicturesPending::Uploading;
      }
    }
    GlRenderer& renderer;
    Clock::time_point deadline;
    PicturesPending pending = PicturesPending::None;
  } probe(*renderer_, deadline);
  drawScene(probe, window_->pixels());
  return probe.pending;
}

const FrameStats& Host::frameStats() const { return renderer_->stats(); }

std::vector<VisibleText> Host::visibleTexts() const {
  std::vector<VisibleText> texts = display_.visibleTexts();
  for (VisibleText& text : nativeViews_.display().visibleTexts()) texts.push_back(std::move(text));
  return texts;
}

void Host::render(Size pixels, std::optional<FramePart> part) {
  renderer_->beginFrame(pixels, part);
  drawScene(*renderer_, pixels);
  resources_.frameDrawn();
}

void Host::drawScene(RenderDevice& device, Size pixels) {
  const Size view = display_.viewSize();
  Canvas canvas(device, *glyphs_, pixels);
  // Everything after this draws in view units: a view of 1136 by 640 in a window of 2272 by 1280
  // pixels is scaled by 2.
  canvas.transform(Transform::mapping({0, 0, view.width, view.height}, letterbox(view, pixels)));
  display_.draw(canvas);
  nativeViews_.display().draw(canvas);
  canvas.flush();
}

}  // namespace kivo
