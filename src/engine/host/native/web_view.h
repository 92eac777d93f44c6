#pragma once

#include <optional>
#include <string>

#include "engine/host/native/native_view.h"

namespace kivo {

/// Shows the headings and paragraphs of a web page, scrolled by dragging or with the wheel. Runs nothing and follows no
/// links. The page comes from the fetcher of `NativeViews`.
class WebView final : public NativeView {
 public:
  /// `box` is in screen coordinates (see `Stage::worldToScreen`).
  WebView(NativeViews& views, const Box& box, const std::string& url);

 private:
  void touch(const TouchReport& report) override;
  bool scroll(double notches) override;

  void showNotice(std::string notice);
  void showPage(const std::string& html);
  void scrollBy(double distance);

  /// Before the zoom, like all lengths here.
  Size size_;
  Node page_;
  Node scrollBar_;
  double scrollRange_ = 0;
  double scrollBarTravel_ = 0;
  double lastTouchY_ = 0;
};

}  // namespace kivo
