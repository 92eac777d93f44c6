#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/geometry.h"

namespace kivo {

class Ui;
class Widget;

/// A button or a switch that a finger could tap at this moment.
struct LiveButton {
  /// The uri of its layout.
  std::string layout;
  std::string symbol;
  /// The one that a tap would fire.
  std::string selector;
  /// The first text that shows on it; empty for a picture.
  std::string caption;
  /// The upright box around its area, in the coordinates of its stage.
  Box stageBox;
  /// A point of the screen at which a tap reaches it: its middle, unless something lies over that.
  Vec2 tapPoint;
  /// False for a button that nothing listens to yet, as on a dialog that is still coming in.
  bool bound = true;
};

/// Leaves out what is hidden, disabled, locked, clipped away, beyond the view or under a modal mask. The newest layout
/// comes first, and each in the order of its file. Walks the touch tree for every button: not for every frame.
[[nodiscard]] std::vector<LiveButton> liveButtons(Ui& ui);

/// The widgets of that name in all live layouts: those that are showing first, and then the newest first.
[[nodiscard]] std::vector<Widget*> liveSymbols(const Ui& ui, std::string_view name);

/// The upright box around a widget's layout size, in the coordinates of its stage.
[[nodiscard]] Box stageBoxOf(const Widget& widget);

}  // namespace kivo
