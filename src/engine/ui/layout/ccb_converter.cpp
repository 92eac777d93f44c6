/*
 * Converts the property list of a layout editor into the tree of node descriptions from which
 * widgets are made. The walk goes from father to child: a node's placement is worked out first,
 * then the offset that its children need, and then a table picks its kind and a reader for the
 * settings of that kind. The readers write into the same description and count on the placement
 * being there, since some of them change it. An error in a node is given that node's name and type
 * on its way out.
 */
#include <algorithm>
#include <array>
#include <numbers>

#include "base/log.h"
#include "engine/ui/layout/layout_description.h"
#include "engine/ui/layout/naming.h"
#include "engine/ui/layout/particle_settings.h"

namespace kivo {
namespace {

constexpr double kFullChannel = 255;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

Vec2 readPair(const Plist& properties, std::string_view key) {
  const Plist& pair = properties.at(key);
  return {pair.at(0).asNumber(), pair.at(1).asNumber()};
}

// An absent key and an empty text come out the same. Where the difference matters, as for a
// button's selector, the optional from `findString` is kept instead.
std::string readText(const Plist& properties, std::string_view key) { return properties.findString(key).value_or(""); }

/// Editors write a flag as a boolean or as a number.
std::optional<bool> readFlag(const Plist& properties, std::string_view key) {
  const Plist* flag = properties.find(key);
  if (!flag) return std::nullopt;
  return flag->isNumber() ? flag->asNumber() != 0 : flag->asBool();
}

// Casting a double that does not fit an int is undefined, so such numbers become 0, and so does
// NaN, for which the comparison is false. Fractions are cut off: -3.7 gives -3.
int toInt(double number) { return std::abs(number) < std::numeric_limits<int>::max() ? static_cast<int>(number) : 0; }

// Turns the editor's upward y and its corner-based anchors into the engine's terms. An anchor of
// (0, 0), the bottom left, becomes (-0.5, 0.5), and (0.5, 0.5) becomes (0, 0). A rotation of 90
// becomes -π/2. `offset` is in engine terms already, so only the node's own y is negated.
NodeSettings readPlacement(const Plist& properties, Vec2 offset) {
  const Vec2 position = readPair(properties, "position");
  const Vec2 anchor = readPair(properties, "anchorPoint");
  const Vec2 size = readPair(properties, "contentSize");
  NodeSettings data;
  data.position = offset + Vec2{position.x, -position.y};
  data.z = properties.findNumber("zOrder").value_or(0);
  data.scale = {properties.findNumber("scaleX").value_or(1), properties.findNumber("scaleY").value_or(1)};
  data.rotation = -properties.at("rotation").asNumber() * kRadiansPerDegree;
  data.anchor = {anchor.x - 0.5, 0.5 - anchor.y};
  data.anchorEnabled = readFlag(properties, "isRelativeAnchorPoint").value_or(true);
  data.size = {size.x, size.y};
  data.visible = readFlag(properties, "visible").value_or(true);
  if (const auto tag = properties.findNumber("tag")) data.tag = toInt(*tag);
  return data;
}

/// The editor measures children from their father's bottom-left corner, the engine from its anchor.
Vec2 childOffset(const Plist& properties, const NodeSettings& placement) {
  if (!readFlag(properties, "isRelativeAnchorPoint").value_or(false)) return {};
  // For a size of 100 by 40 and a centred anchor the bottom-left corner is (-50, 20). A child that
  // the editor puts at (10, 5) then lands at (-40, 15).
  const Box bounds = Box::anchored(placement.size, placement.anchor);
  return {bounds.x, bounds.bottom()};
}

void readColor(const Plist& properties, NodeDescription& node) {
  const Plist& color = properties.at("color");
  // Channels and opacity run from 0 to 255 in the file and from 0 to 1 in the engine, so 51
  // becomes 0.2. Nothing is clamped.
  const auto channel = [&](std::size_t index) { return color.at(index).asNumber() / kFullChannel; };
  node.data.color = Color{channel(0), channel(1), channel(2), properties.at("opacity").asNumber() / kFullChannel};
}

void makeNineSlice(const Plist& properties, NodeDescription& node) {
  const auto inset = [&](std::string_view key) { return properties.findNumber(key).value_or(0); };
  NodeSettings& data = node.data;
  node.kind = WidgetKind::Scale9Sprite;
  // The order matters: the unscaled size is saved first, then multiplied by the scale, and only
  // then is the scale reset. A texture of 100 by 20 with a scale of (2, 1) gives a size of 200 by
  // 20 and a scale of (1, 1), so the scale is not applied twice.
  data.textureSize = data.size;
  data.size = {data.scale.x * data.size.width, data.scale.y * data.size.height};
  data.scale = {1, 1};
  data.inset = {inset("insetLeft"), inset("insetTop"), inset("insetRight"), inset("insetBottom")};
}

void readSprite(const Plist& properties, NodeDescription& node) {
  readColor(properties, node);
  NodeSettings& data = node.data;
  const Vec2 factors = readPair(properties, "blendFunc");
  // A number that stands for no blend factor falls back to the default for its own side; the other
  // side is kept.
  data.blend = Blend{blendFactorFromNumber(toInt(factors.x)).value_or(Blend().source),
                     blendFactorFromNumber(toInt(factors.y)).value_or(Blend().destination)};
  data.flipX = readFlag(properties, "flipX").value_or(false);
  data.flipY = readFlag(properties, "flipY").value_or(false);
  data.sets = readText(properties, "spriteFramesFile");
  data.image = readText(properties, "spriteFile");
  // With a sheet the node stays a sprite and `image` names a frame. Without one it becomes an
  // image made from a file, and only then can its name turn it into a nine-slice.
  if (!data.sets.empty()) return;
  node.kind = WidgetKind::Image;
  if (naming::has(node.name, naming::kNineSlice)) makeNineSlice(properties, node);
}

void readAnimation(const Plist& properties, NodeDescription& node) {
  readSprite(properties, node);
  node.data.animated = true;
}

void readButton(const Plist& properties, NodeDescription& node) {
  NodeSettings& data = node.data;
  data.sets = readText(properties, "spriteFramesFile");
  data.normal = readText(properties, "spriteFileNormal");
  data.selected = readText(properties, "spriteFileSelected");
  data.disabled = readText(properties, "spriteFileDisabled");
  // Stays unset when the file has no such key, which keeps "not said" apart from "disabled".
  data.enabled = readFlag(properties, "isEnabled");
  data.selector = properties.findString("selector");
}

// Replaces the scale that the placement has read. The children's offset is not touched, as it
// comes from the size and the anchor.
void readPopup(const Plist& /*properties*/, NodeDescription& node) { node.data.scale = {0, 0}; }

void readLabel(const Plist& properties, NodeDescription& node) {
  readColor(properties, node);
  node.data.font = readText(properties, "fontFile");
  node.data.text = readText(properties, "string");
}

void readParticles(const Plist& properties, NodeDescription& node) {
  node.data.image = readText(properties, "spriteFile");
  node.data.psd = convertParticleSettings(properties);
}

struct NodeClass {
  std::string_view type;
  WidgetKind kind;
  // Null for a class that needs no more than its placement.
  void (*read)(const Plist& properties, NodeDescription& node) = nullptr;
};

constexpr auto kEditorClasses = std::to_array<NodeClass>({
    {"CCNode", WidgetKind::Node},
    {"CCMenu", WidgetKind::Node},
    {"CCLayer", WidgetKind::Layer},
    {"CCLayerColor", WidgetKind::Layer, readColor},
    {"CCSprite", WidgetKind::Sprite, readSprite},
    {"Animation", WidgetKind::Sprite, readAnimation},
    {"CCAnimation", WidgetKind::Sprite, readAnimation},
    {"CCMenuItemImage", WidgetKind::Button, readButton},
    {"CCSwitch", WidgetKind::Switch, readButton},
    {"CCGroup", WidgetKind::Group},
    {"CCPopupLayer", WidgetKind::PopupLayer, readPopup},
    {"CCLabelBMFont", WidgetKind::Label, readLabel},
    {"CCParticleSystem", WidgetKind::ParticleEmitter, readParticles},
});

/// A custom class may name a widget outright, which then gets its placement and nothing else.
constexpr auto kWidgetClasses = std::to_array<NodeClass>({
    {"CCBRoot", WidgetKind::Node},
    {"gameui.UIBase", WidgetKind::Node},
    {"gameui.Node", WidgetKind::Node},
    {"gameui.MenuNode", WidgetKind::Node},
    {"gameui.Layer", WidgetKind::Layer},
    {"gameui.Image", WidgetKind::Image},
    {"gameui.Sprite", WidgetKind::Sprite},
    {"gameui.Scale9Sprite", WidgetKind::Scale9Sprite},
    {"gameui.Lable", WidgetKind::Label},
    {"gameui.ScreenMask", WidgetKind::ScreenMask},
    {"gameui.ParticleEmitter", WidgetKind::ParticleEmitter},
    {"gameui.PopupLayer", WidgetKind::PopupLayer},
    {"gameui.BarView", WidgetKind::BarView},
    {"gameui.Button3State", WidgetKind::Button},
    {"gameui.ButtonSwitch", WidgetKind::Switch},
    {"gameui.Group", WidgetKind::Group},
});

void readKind(const Plist& properties, NodeDescription& node) {
  if (const auto* known = std::ranges::find(kEditorClasses, node.type, &NodeClass::type);
      known != kEditorClasses.end()) {
    // Set before the reader runs, because the reader may choose another kind, as `readSprite`
    // does.
    node.kind = known->kind;
    if (known->read) known->read(properties, node);
    return;
  }
  // Not a warning: a screen mask is a healthy thing to have, and a class that nothing builds stops the build.
  base::log("this type: {} has not been supported yet.", node.type);
  // No reader runs for these, so "gameui.PopupLayer" keeps the scale from its file while
  // "CCPopupLayer" starts at zero.
  const auto* widget = std::ranges::find(kWidgetClasses, node.type, &NodeClass::type);
  node.kind = widget == kWidgetClasses.end() ? WidgetKind::Unknown : widget->kind;
}

NodeDescription convertNode(const Plist& source, Vec2 offset) {
  NodeDescription node;
  Vec2 offsetOfChildren;
  try {
    const Plist& properties = source.at("properties");
    // Name and type come first so that an error further down can quote them.
    node.name = readText(properties, "memberVarAssignmentName");
    node.type = readText(properties, "customClass");
    if (node.type.empty()) node.type = source.at("class").asString();
    node.data = readPlacement(properties, offset);
    // Before the kind is read: a nine-slice folds its scale into its size, but its children were placed without it.
    offsetOfChildren = childOffset(properties, node.data);
    readKind(properties, node);
  } catch (const std::runtime_error& error) {
    throw LayoutError(fmt::format("node \"{}\" ({}): {}", node.name, node.type, error.what()));
  }
  if (const Plist* children = source.find("children")) {
    // Outside the `try`, so that a child's error carries the child's name alone and is not wrapped
    // again by each of its ancestors.
    for (const Plist& child : children->asArray()) node.childs.push_back(convertNode(child, offsetOfChildren));
  }
  return node;
}

}  // namespace

LayoutDescription convertCCBToKivoUI(const Plist& document) try {
  LayoutDescription layout{{document.findNumber("stageWidth").value_or(0), document.at("stageHeight").asNumber()},
                           convertNode(document.at("nodeGraph"), {})};
  // The root becomes a plain node whatever its class says, even one that is unknown. What its
  // reader has filled in besides stays.
  layout.root.kind = WidgetKind::Node;
  layout.root.name = naming::kRootWidget;
  // The editor measures the root from the bottom of the stage. On a stage 640 high, a y of 100 has
  // become -100 and ends as 540.
  layout.root.data.position.y += layout.stageSize.height;
  return layout;
} catch (const std::runtime_error& error) {
  // A node's `LayoutError` is a `runtime_error` too and passes through with its text unchanged.
  // Errors from the document's own keys, such as the stage height, name no node.
  throw LayoutError(error.what());
}

}  // namespace kivo
