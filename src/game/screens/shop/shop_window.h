#pragma once

#include <functional>
#include <string_view>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

/// What all the selling overlays stand on: a layout on a stage of its own that slides in and out, and lets no touch
/// through to what lies under it, even while it is locked.
class ShopWindow {
 public:
  using Callback = std::function<void()>;

  /// A `Panel` has `layer_bg` over `layer_mask`. A `Screen` has `layer_movebg`, and in it `img_room` and `layer_top`
  /// with `btt_back` and `layer_purses`, which are fitted to the view.
  enum class Kind { Panel, Screen };

  ShopWindow(Client& client, base::Agent agent, Kind kind, std::string_view layout);
  ShopWindow(const ShopWindow&) = delete;
  ShopWindow& operator=(const ShopWindow&) = delete;

  [[nodiscard]] Client& client() const { return client_; }
  [[nodiscard]] const base::Agent& agent() const { return agent_; }
  [[nodiscard]] const kivo::Layout& layout() const { return layout_; }

  /// Starts on the next frame.
  void slideIn(Callback onArrival);
  /// Locks, slides out, ends the agent and calls back. Only the first call counts.
  void slideOut(Callback onGone = {});

  /// Takes no touches until the answer is called, which is harmless once the window has gone.
  [[nodiscard]] Callback lock() const;

  /// Until the window starts to leave, or ends in any other way.
  void hideBackdrop();

 private:
  void fitScreen() const;
  void restoreBackdrop();

  Client& client_;
  base::Agent agent_;
  kivo::Layout layout_;
  kivo::Action slide_;
  bool hidesBackdrop_ = false;
  bool leaving_ = false;
};

}  // namespace rozu
