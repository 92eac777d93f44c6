/*
 * Makes one LayoutNode from the arguments of one layout line. WidgetMaker picks a method by the
 * line's kind, and that method takes the arguments it understands and fills in the kind's own
 * properties. make then adds what the kinds share, such as position, scale and rotation, and
 * finishes the arguments last. Pictures come from Looks, which may draw them at the size the line
 * asks for. Faults are reported through the arguments.
 */
#include "layout/widgets.h"

#include <algorithm>

#include <fmt/format.h>

#include "layout/labels.h"
#include "source/values.h"

namespace assets {
namespace {

// The least width and height that control gives a touch area, unless the line sets `hit`.
constexpr double kSmallestTarget = 44;

// OpenGL's blend factors, as the layout format stores them.
constexpr double kOne = 1;
constexpr double kSourceAlpha = 770;
constexpr double kInverseSourceAlpha = 771;

const std::map<std::string, std::string> kPlainKinds = {{"node", "CCNode"}, {"group", "CCGroup"}, {"mask", "CCNode"}};

const std::map<std::string, Point> kAnchors = {
    {"top-left", {0, 0}},    {"top", {0.5, 0}},      {"top-right", {1, 0}},
    {"left", {0, 0.5}},      {"centre", {0.5, 0.5}}, {"right", {1, 0.5}},
    {"bottom-left", {0, 1}}, {"bottom", {0.5, 1}},   {"bottom-right", {1, 1}}};

// Serves a single line. The name is taken in the constructor because the methods for the kinds
// depend on it: it can mark a nine-slice, stand in for a selector and is required for a switch.
// size_ is set in makeKind, before the methods that read it run.
class WidgetMaker {
 public:
  WidgetMaker(Arguments& arguments, const Scope& scope, const Looks& looks, const Package& package)
      : arguments_(arguments),
        scope_(scope),
        looks_(looks),
        package_(package),
        name_(arguments.take("name").value_or("")) {}

  LayoutNode make() {
    checkCaption(name_);
    LayoutNode node = makeKind(arguments_.tag());
    node.name = name_;
    node.position = takePoint(arguments_, "at").value_or(Point{});
    const Point scale = takePoint(arguments_, "scale").value_or(Point{1, 1});
    // Multiplies, because sprite may already have set a scale to reach the wanted size. A frame
    // 100 wide with a size of 50 has 0.5, and a scale of 2 on the line brings it to 1.
    node.scale = {node.scale.x * scale.x, node.scale.y * scale.y};
    node.degrees = arguments_.number("rotate").value_or(0);
    node.visible = !arguments_.flag("hidden");
    if (const auto z = arguments_.number("z")) node.properties.push_back({"zOrder", plist::number(*z)});
    // Must stay behind the last take, here and in the methods that makeKind calls.
    arguments_.finish();
    return node;
  }

 private:
  // Built-in kinds are tested first, so a drawing that bears one of their names is not reached by
  // its bare name.
  LayoutNode makeKind(const std::string& kind) {
    if (kind == "text") return makeText(arguments_, package_);
    if (kind == "label") return makeLabel(arguments_, package_);
    // Text and labels have returned by now, with `size` still in the arguments they were handed.
    size_ = takePoint(arguments_, "size");
    if (kPlainKinds.contains(kind)) return plain(kind);
    if (kind == "rect") return rectangle();
    if (kind == "image") return sprite(find(arguments_.require("src")));
    if (kind == "anim") return animation();
    if (kind == "button") return button();
    if (kind == "switch") return toggle();
    // The line itself serves as the call here, so the drawing's parameters stand beside `at`,
    // `scale` and the like.
    if (const Template* drawing = scope_.drawing(kind)) return sprite(looks_.draw(*drawing, arguments_, scope_, size_));
    arguments_.fail(fmt::format("'{}' is no kind of node, piece or drawing", kind));
  }

  LayoutNode plain(const std::string& kind) {
    LayoutNode node{.kind = kPlainKinds.at(kind), .size = size_.value_or(Point{})};
    if (kind == "mask") node.properties.push_back({"customClass", plist::text("gameui.ScreenMask")});
    return node;
  }

  LayoutNode rectangle() {
    if (!size_) arguments_.fail("rect needs 'size' or 'box'");
    LayoutNode node{.kind = "CCLayerColor", .size = *size_, .anchor = takeAnchor()};
    addColour(node, arguments_.require("colour"));
    return node;
  }

  // Also the base of an animation. The look decides how a wanted size is met: by content size, by
  // scale, or not at all if it was drawn to measure.
  LayoutNode sprite(const Look& look) {
    LayoutNode node{.kind = "CCSprite", .size = look.size};
    const Point anchor = takeAnchor();
    // The anchor is meant for the body without its bleed and is converted to a fraction of the
    // whole picture. With a body of 100 and a bleed of 10, the left edge becomes 10 / 120 and the
    // centre stays at 0.5.
    node.anchor = {(look.bleed + anchor.x * look.body().x) / look.size.x,
                   (look.bleed + anchor.y * look.body().y) / look.size.y};
    // "S9_" anywhere in the name marks a nine-slice, but not when the look is a frame of a sheet.
    const bool nineSlice = look.sheet.empty() && name_.find("S9_") != std::string::npos;
    if (size_ && !look.drawn) {
      // Only a plain picture is stretched to its content size; a frame and a nine-slice go by their scale.
      if (look.sheet.empty() && !nineSlice) {
        node.size = *size_;
      } else {
        // The node keeps the look's own size: a frame 64 wide that should fill 128 gets a scale of
        // 2.
        node.scale = {size_->x / look.size.x, size_->y / look.size.y};
      }
    }
    if (nineSlice) addInsets(node);
    addColour(node, arguments_.take("tint").value_or("#fff"));
    addSheet(node, look);
    // With `additive`, the picture's colour is added to what lies beneath it; otherwise it covers
    // that in proportion to its alpha.
    node.properties.insert(
        node.properties.end(),
        {{"spriteFile", plist::text(look.file)},
         {"blendFunc", plist::numbers({kSourceAlpha, arguments_.flag("additive") ? kOne : kInverseSourceAlpha})},
         {"flipX", plist::boolean(arguments_.flag("flipx"))},
         {"flipY", plist::boolean(arguments_.flag("flipy"))}});
    return node;
  }

  LayoutNode animation() {
    const Look look = find(arguments_.require("src"));
    const std::string sheet = look.sheet.substr(look.sheet.rfind('/') + 1);
    const std::string_view stem = std::string_view(look.file).substr(0, look.file.rfind('.'));
    if (look.sheet.empty() || !stem.starts_with(sheet.substr(0, sheet.rfind('.')) + "_") ||
        !toNumber(stem.substr(stem.rfind('_') + 1))) {
      arguments_.fail("anim needs a frame named <sheet>_<action>_<number>.png");
    }
    LayoutNode node = sprite(look);
    node.kind = "CCAnimation";
    return node;
  }

  // Without `src` the button has no pictures and is a bare touch area.
  LayoutNode button() {
    const auto source = arguments_.take("src");
    if (!source) {
      if (!size_) arguments_.fail("a button without 'src' needs 'size' or 'box'");
      return control("CCMenuItemImage", *size_);
    }
    const Look normal = find(*source);
    // The body is used rather than the full size, so that a shadow or glow does not widen the
    // touch area.
    LayoutNode node = control("CCMenuItemImage", size_.value_or(normal.body()));
    // Missing looks fall back to the normal source but are still looked up with their state, so a
    // drawing with a `state` parameter can show the difference. Files and frames ignore the state.
    addStates(node, normal, find(arguments_.take("pressed").value_or(*source), "pressed"),
              find(arguments_.take("greyed").value_or(*source), "disabled"));
    return node;
  }

  LayoutNode toggle() {
    if (name_.empty()) arguments_.fail("a switch needs a name");
    const std::string offSource = arguments_.require("off");
    const Look off = find(offSource);
    LayoutNode node = control("CCSwitch", size_.value_or(off.body()));
    // The "on" picture takes the place that the pressed one has in a button. It is looked up
    // without a state, while the greyed one falls back to the "off" source drawn as "disabled".
    addStates(node, off, find(arguments_.require("on")),
              find(arguments_.take("greyed").value_or(offSource), "disabled"));
    return node;
  }

  LayoutNode control(const char* kind, Point size) {
    // Each side is raised on its own: 30 by 60 becomes 44 by 60. `hit` replaces the result as it
    // stands, even if smaller.
    const Point comfortable{std::max(size.x, kSmallestTarget), std::max(size.y, kSmallestTarget)};
    LayoutNode node{.kind = kind, .size = takePoint(arguments_, "hit").value_or(comfortable)};
    // The selector defaults to the node's name. If both are empty, the property is left out.
    const std::string selector = arguments_.take("selector").value_or(name_);
    checkCaption(selector);
    if (!selector.empty()) node.properties.push_back({"selector", plist::text(selector)});
    node.properties.push_back({"isEnabled", plist::boolean(!arguments_.flag("disabled"))});
    return node;
  }

  void addStates(LayoutNode& node, const Look& normal, const Look& selected, const Look& disabled) const {
    // The node has a single "spriteFramesFile" entry for its three pictures, so they cannot come
    // from different sheets, nor can frames be mixed with files.
    if (selected.sheet != normal.sheet || disabled.sheet != normal.sheet)
      arguments_.fail("all looks must be frames of one sheet, or none");
    addSheet(node, normal);
    node.properties.insert(node.properties.end(), {{"spriteFileNormal", plist::text(normal.file)},
                                                   {"spriteFileSelected", plist::text(selected.file)},
                                                   {"spriteFileDisabled", plist::text(disabled.file)}});
  }

  static void addSheet(LayoutNode& node, const Look& look) {
    if (!look.sheet.empty()) node.properties.push_back({"spriteFramesFile", plist::text(look.sheet)});
  }

  void addInsets(LayoutNode& node) {
    const auto insets = arguments_.numbers("inset", 4);
    if (!insets) return;
    size_t side = 0;
    // The order of the keys gives the order of the four numbers in `inset`: left, top, right,
    // bottom.
    for (const char* key : {"insetLeft", "insetTop", "insetRight", "insetBottom"})
      node.properties.push_back({key, plist::number((*insets)[side++])});
  }

  // Takes `opacity` as well, so it must run once per node. An opacity of 0.5 is stored as 127.5 on
  // the scale that ends at 255.
  void addColour(LayoutNode& node, const std::string& text) {
    const auto colour = toColour(text);
    if (!colour) arguments_.fail(fmt::format("'{}' is not a colour", text));
    const double opacity = arguments_.number("opacity").value_or(1);
    if (opacity < 0 || opacity > 1) arguments_.fail("opacity goes from 0 to 1");
    node.properties.push_back({"color", plist::numbers({colour->begin(), colour->end()})});
    node.properties.push_back({"opacity", plist::number(opacity * 255)});
  }

  Point takeAnchor() {
    const std::string name = arguments_.take("anchor").value_or("centre");
    if (const auto named = kAnchors.find(name); named != kAnchors.end()) return named->second;
    // Not a known name, so the text is put back for takePoint to read as numbers, such as
    // "0.25,1". A lone number counts for both axes.
    arguments_.set("anchor", name);
    return takePoint(arguments_, "anchor").value_or(Point{});
  }

  /// A name of the form "btf_<style>_<scope>__<TEXT>" makes the game draw a caption.
  void checkCaption(const std::string& name) const {
    constexpr std::string_view kMark = "btf_";
    const size_t mark = name.find(kMark);
    if (mark == std::string::npos) return;
    const size_t start = mark + kMark.size();
    // "btf_gold_menu__PLAY" gives the style "gold". If no further '_' follows, the rest of the
    // name is the style.
    const std::string style = name.substr(start, name.find('_', start) - start);
    if (!package_.captionStyles.contains(style)) arguments_.fail(fmt::format("unknown caption style '{}'", style));
    if (name.find("__") == std::string::npos)
      arguments_.fail(fmt::format("'{}' has no \"__\" before its caption", name));
  }

  // Passes the line's size along, so a drawing used as a source is made to measure unless its call
  // has a size of its own.
  [[nodiscard]] Look find(const std::string& source, const std::string& state = "") const {
    return looks_.find(source, scope_, size_, arguments_.place(), state);
  }

  Arguments& arguments_;
  const Scope& scope_;
  const Looks& looks_;
  const Package& package_;
  std::string name_;
  std::optional<Point> size_;
};

}  // namespace

LayoutNode makeWidget(Arguments& arguments, const Scope& scope, const Looks& looks, const Package& package) {
  return WidgetMaker(arguments, scope, looks, package).make();
}

}  // namespace assets
