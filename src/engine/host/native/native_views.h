#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/agent.h"
#include "engine/host/display.h"
#include "engine/host/input.h"

namespace kivo {

class NativeView;

/// The words of a confirm dialog.
struct Question {
  std::string title;
  std::string message;
  std::string accept;
  std::string decline;
};

/// The layer over all stages that holds the confirm dialog, text fields (native/text_field.h) and web views
/// (native/web_view.h). It needs nothing from the package, and screen changes do not touch it.
class NativeViews {
 public:
  /// Fetches a page without blocking, and later calls back with its body, or with nothing on failure.
  using PageFetcher = std::function<void(const std::string& url, std::function<void(std::optional<std::string>)> done)>;

  NativeViews(const Display& gameDisplay, base::Agent agent);
  ~NativeViews();

  /// Opens a dialog that takes all input while the frames go on. Enter accepts and the back key declines.
  void confirm(Question question, std::function<void(bool accepted)> answer);

  /// Shows a short notice near the bottom for a moment, in place of any other. It takes no input.
  void makeText(std::string text);

  /// Until one is set, web views say that the page could not be loaded.
  void setPageFetcher(PageFetcher fetcher) { fetcher_ = std::move(fetcher); }

  /// How much larger than on a view of 960 x 640 the views draw their text and controls.
  [[nodiscard]] double zoom() const;
  [[nodiscard]] const Display& display() const { return display_; }

 private:
  friend class Input;
  friend class NativeView;
  friend class WebView;

  static constexpr Size kReferenceView{960, 640};

  void add(NativeView& view);
  void forget(NativeView& view);

  /// Whether a press lands on a view, which then gets the reports of that touch.
  bool grab(Vec2 position);
  void touch(const TouchReport& report);
  /// Whether a view took the key.
  bool pressKey(std::string_view name, bool repeated);
  void typeText(std::string_view text);
  /// Whether a view took the turn of the wheel.
  bool scroll(double notches);
  bool offer(const std::function<bool(NativeView&)>& take);

  base::Agent agent_;
  Display display_;
  Stage stage_;
  PageFetcher fetcher_;
  /// The topmost first.
  std::vector<NativeView*> views_;
  NativeView* touched_ = nullptr;
  base::Agent noticeAgent_;
};

}  // namespace kivo
