#pragma once

#include <string_view>

#include "engine/host/input.h"
#include "engine/host/node.h"

namespace kivo {

class NativeViews;

/// A control that the host itself draws over all stages, in screen coordinates, and that hears input before the game.
/// It is on the screen until it is destroyed.
class NativeView {
 public:
  NativeView(const NativeView&) = delete;
  NativeView& operator=(const NativeView&) = delete;
  virtual ~NativeView();

  /// The presses that land here are its own.
  [[nodiscard]] const Box& box() const { return box_; }

 protected:
  enum class Layer { Controls, Dialogs };

  NativeView(NativeViews& views, const Box& box, Layer layer = Layer::Controls);

  /// What it shows hangs under this node, whose origin is the screen's. While that is hidden it hears nothing.
  [[nodiscard]] const Node& node() const { return node_; }
  /// Ends with the view.
  [[nodiscard]] const base::Agent& agent() const { return agent_; }

 private:
  friend class NativeViews;

  virtual void touch(const TouchReport& report) = 0;
  /// True keeps the key, or the text, from the views below and from the game.
  virtual bool pressKey(std::string_view /*name*/, bool /*repeated*/) { return false; }
  virtual bool typeText(std::string_view /*text*/) { return false; }
  virtual bool scroll(double /*notches*/) { return false; }

  NativeViews& views_;
  Box box_;
  Node node_;
  base::ScopedAgent agent_;
};

}  // namespace kivo
