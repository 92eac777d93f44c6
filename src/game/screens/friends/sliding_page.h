#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;
struct ScreenMode;

/// The nodes of a page that reach to the edges of the view.
struct PageEdges {
  std::string_view backing = "layer_screenmask";
  std::string_view head = "layer_bg";
  std::string_view band = "img_main";
  std::string_view back = "bt_back";
};

void fitPage(const kivo::Layout& layout, const ScreenMode& mode, const PageEdges& edges = {});

/// A full-screen layout that slides up over the club room and drops out again. It takes no touches meanwhile.
class SlidingPage {
 public:
  /// Fits the layout to the view and starts the slide.
  SlidingPage(Client& client, kivo::Layout layout, std::function<void()> onArrival);

  void leave(std::function<void()> onGone) const;

 private:
  Client& client_;
  kivo::Layout layout_;
  kivo::Action slide_;
};

}  // namespace rozu
