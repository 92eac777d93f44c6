/*
 * Reports what a user could tap or see in the layouts of a running interface. `liveButtons` lists
 * a pressable only if `findTapPoint` finds a spot where the touch tree picks that very one, so a
 * button wholly covered at the probed points is left out. `liveSymbols` looks up widgets by name
 * instead, including those that are not showing.
 */
#include "engine/ui/inspection.h"

#include <algorithm>
#include <array>

#include "engine/ui/layout/layout_state.h"
#include "engine/ui/layout/naming.h"
#include "engine/ui/ui.h"

namespace kivo {
namespace {

/// Where to try a tap, as fractions of a button's width or height.
constexpr std::array kProbes{0.5, 0.3, 0.7, 0.1, 0.9};

// Tries up to 25 points, row by row from the middle: for a box of 100 by 40 at (0, 0), first (50,
// 20), then (30, 20). A point counts if it is not clipped away and the tap would reach this
// button's own node. The result is in screen coordinates.
std::optional<Vec2> findTapPoint(const TouchTree& tree, const Pressable& button) {
  const Box area = button.hitBox();
  for (const double down : kProbes) {
    for (const double across : kProbes) {
      const Vec2 local{area.x + across * area.width, area.y + down * area.height};
      const Vec2 screen = button.node().localToScreen(local);
      if (button.node().unclipped(local) && tree.tapTarget(screen) == &button.touchNode()) return screen;
    }
  }
  return std::nullopt;
}

// Searches depth first, a node's own text before its children's. An invisible node hides its whole
// subtree, and a tree without text gives an empty string.
std::string firstText(const Node& node) {
  if (!node.visible()) return {};
  const auto look = node.presentation();
  std::string text = look ? look->plainText() : "";
  for (const Node& child : node.children()) {
    if (text.empty()) text = firstText(child);
  }
  return text;
}

bool isBound(const Pressable& pressable) {
  const auto* button = dynamic_cast<const Button*>(&pressable);
  // Only a `Button` can be seen to have no handler; other pressables count as bound.
  return button == nullptr || !button->evTapped.empty();
}

}  // namespace

std::vector<LiveButton> liveButtons(Ui& ui) {
  std::vector<LiveButton> buttons;
  for (const Layout& layout : ui.layouts()) {
    for (const auto& widget : layout[naming::kRootWidget].layout().widgets()) {
      const auto* button = dynamic_cast<const Pressable*>(widget.get());
      if (!button || !button->enabled() || !button->node().showing()) continue;
      if (const auto point = findTapPoint(ui.touchTree(), *button)) {
        buttons.push_back({layout.uri(), button->name(), button->tapSelector(), firstText(button->node()),
                           stageBoxOf(*button), *point, isBound(*button)});
      }
    }
  }
  return buttons;
}

std::vector<Widget*> liveSymbols(const Ui& ui, std::string_view name) {
  std::vector<Widget*> found;
  for (const Layout& layout : ui.layouts()) {
    if (Widget* widget = layout.find(name); widget && widget->node().alive()) found.push_back(widget);
  }
  // Showing widgets come first, with the order of the layouts kept within each group, so a caller
  // that takes the first gets a visible one if there is any.
  std::stable_partition(found.begin(), found.end(), [](const Widget* widget) { return widget->node().showing(); });
  return found;
}

// All four corners are mapped, as a turned widget may have any of them outermost: a box of 100 by
// 40 under a quarter turn gives one of 40 by 100.
Box stageBoxOf(const Widget& widget) {
  const Box local = Box::anchored(widget.settings().size, widget.settings().anchor);
  const auto corner = [&](double x, double y) { return widget.node().localToWorld({x, y}); };
  const std::array corners{corner(local.x, local.y), corner(local.right(), local.y), corner(local.x, local.bottom()),
                           corner(local.right(), local.bottom())};
  const auto across = std::ranges::minmax(corners, {}, &Vec2::x);
  const auto down = std::ranges::minmax(corners, {}, &Vec2::y);
  return Box::fromEdges(across.min.x, down.min.y, across.max.x, down.max.y);
}

}  // namespace kivo
