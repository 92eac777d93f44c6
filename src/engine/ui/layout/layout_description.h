#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/framework/plist.h"
#include "engine/host/color.h"
#include "engine/host/effects.h"
#include "engine/host/geometry.h"

namespace kivo {

/// A layout that cannot be read or built, or lacks what the code asks of it. The text names the layout and the node.
class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class WidgetKind {
  Node,
  Layer,
  Image,
  Sprite,
  Scale9Sprite,
  Label,
  ScreenMask,
  ParticleEmitter,
  PopupLayer,
  BarView,
  Button,
  Switch,
  Group,
  /// A class that no widget stands for. It can be read but not built.
  Unknown,
};

struct Insets {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;

  friend bool operator==(const Insets&, const Insets&) = default;
};

/// What a layout says about one node, in the engine's terms: y down, anchors from the centre, radians. File names are
/// as written, and empty when absent.
struct NodeSettings {
  Vec2 position;
  double z = 0;
  Vec2 scale{1, 1};
  double rotation = 0;
  Vec2 anchor;
  bool anchorEnabled = true;
  /// Before the scale.
  Size size;
  bool visible = true;
  std::optional<int> tag;

  /// With the opacity as its alpha.
  std::optional<Color> color;
  std::optional<Blend> blend;
  bool flipX = false;
  bool flipY = false;

  /// The sprite sheet. With one, `image` and the looks are names of its frames; without, they are files.
  std::string sets;
  std::string image;
  /// The sprite plays the animation that its frame belongs to.
  bool animated = false;

  /// Of a nine-slice.
  Size textureSize;
  Insets inset;

  /// A button's looks. On a switch, `normal` is off and `selected` is on.
  std::string normal;
  std::string selected;
  std::string disabled;
  std::optional<bool> enabled;
  std::optional<std::string> selector;

  std::string font;
  std::string text;

  /// A particle definition; its texture is `image`.
  Plist psd;
};

struct NodeDescription {
  WidgetKind kind = WidgetKind::Node;
  /// The custom class, or else the class.
  std::string type;
  std::string name;
  NodeSettings data;
  std::vector<NodeDescription> childs;
};

/// Shared, unchanging, by all layouts built from one file.
struct LayoutDescription {
  Size stageSize;
  NodeDescription root;
};

/// Converts a ".ccb" document. Throws `LayoutError` naming the node at fault.
[[nodiscard]] LayoutDescription convertCCBToKivoUI(const Plist& document);

}  // namespace kivo
