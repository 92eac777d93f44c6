/*
 * Turns the elements of a layout file into node trees and adds each tree to the package as a
 * document. TreeBuilder::build() calls itself for the children, and a piece is expanded by
 * building its top element in turn. Positions are settled on the way: attributes are rewritten
 * before a node is made, and each child is shifted after it is built.
 */
#include "layout/layout_file.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "layout/widgets.h"
#include "source/values.h"

namespace assets {
namespace {

constexpr int kDeepestPiece = 32;

// Arguments hold text, so computed points are written back as text.
std::string pointText(double x, double y) { return numberText(x) + "," + numberText(y); }

/// Rewrites `box` and `pivot` as `at` and `size`. Returns where, from the node's origin, its children's (0, 0) lies.
Point takeChildOrigin(Arguments& arguments) {
  if (int{arguments.has("at")} + int{arguments.has("box")} + int{arguments.has("pivot")} > 1) {
    arguments.fail("give only one of 'at', 'box' and 'pivot'");
  }
  // The node moves to the pivot while its children keep the parent's coordinates. With a pivot of
  // 100,50 a child at 120,50 ends up at 20,0 from the node, the same spot as before.
  if (const auto pivot = takePoint(arguments, "pivot")) {
    arguments.set("at", pointText(pivot->x, pivot->y));
    return {-pivot->x, -pivot->y};
  }
  const auto box = arguments.numbers("box", 4);
  if (!box) return {};
  if (arguments.has("anchor") || arguments.has("size")) arguments.fail("'box' leaves no room for 'anchor' or 'size'");
  const Point size{(*box)[2], (*box)[3]};
  // A box of 10,20,200,100 becomes at 110,70 and size 200,100. The children's origin is then
  // -100,-50 from the centre, which is the box's corner at 10,20.
  arguments.set("at", pointText((*box)[0] + size.x / 2, (*box)[1] + size.y / 2));
  arguments.set("size", pointText(size.x, size.y));
  return {-size.x / 2, -size.y / 2};
}

/// Builds the node tree of one layout.
class TreeBuilder {
 public:
  TreeBuilder(Package& package, const std::string& folder) : package_(package), looks_(package, folder) {}

  LayoutNode build(Arguments& arguments, const std::vector<Element>& children, const Variables& variables,
                   const Scope& scope) {
    // Has to come first: the widget or piece below reads the `at` and `size` that this writes.
    const Point origin = takeChildOrigin(arguments);
    const Template* piece = scope.piece(arguments.tag());
    // Children written under a piece's call are added below to the piece's top node, after those
    // it has already.
    LayoutNode node = piece != nullptr ? buildPiece(*piece, arguments, scope) : buildWidget(arguments, scope);
    scope.walk(children, variables, [&](const Element& element, const Variables& current) {
      Arguments childArguments(element, current);
      LayoutNode& child = node.children.emplace_back(build(childArguments, element.children, current, scope));
      child.position = {child.position.x + origin.x, child.position.y + origin.y};
    });
    return node;
  }

 private:
  LayoutNode buildWidget(Arguments& arguments, const Scope& scope) {
    LayoutNode node = makeWidget(arguments, scope, looks_, package_);
    // Names are unique within one layout, including those inside pieces, so a piece with a fixed
    // name in it can be used once per layout.
    if (!node.name.empty() && !names_.insert(node.name).second)
      arguments.fail(fmt::format("the name '{}' is already taken", node.name));
    return node;
  }

  /// Whatever the call gives beyond the piece's parameters goes to the piece's top node.
  LayoutNode buildPiece(const Template& piece, Arguments& call, const Scope& scope) {
    // Counts the pieces that are open inside each other; the 33rd is taken for endless recursion.
    if (++depth_ > kDeepestPiece) call.fail(fmt::format("the piece {} contains itself", call.tag()));
    // A piece without either parameter leaves `size` in the call, and it reaches the top node with
    // the other extras.
    if (piece.takes("w") || piece.takes("size")) {
      if (const auto size = takePoint(call, "size")) passSize(*size, piece, call);
    }
    // Binding precedes takeRest() below, so that parameters are not handed on as extras.
    const Variables parameters = piece.bind(call);
    std::vector<LayoutNode> tops;
    try {
      // The caller's scope lets a piece be handed one of the caller's own drawings.
      scope.walk(piece.element.children, parameters, [&](const Element& element, const Variables& current) {
        Arguments arguments(element, current);
        for (Attribute& extra : call.takeRest()) arguments.set(extra.key, std::move(extra.value));
        tops.push_back(build(arguments, element.children, current, scope));
      });
      // A loop or condition in the piece can yield no node or several, so the count is checked
      // after the walk.
      if (tops.size() != 1) throw SourceError(piece.element.place, "a piece needs exactly one top node");
    } catch (const SourceError& fault) {
      // Adds the place of the call, one for each level of nested pieces.
      throw SourceError(fault, call.place());
    }
    --depth_;
    return std::move(tops.front());
  }

  Package& package_;
  Looks looks_;
  std::set<std::string> names_{"root", "ccbroot"};
  int depth_ = 0;
};

}  // namespace

void compileLayouts(const Element& root, const std::string& stem, const Scope& scope, Package& package) {
  const std::string folder = std::filesystem::path(stem).parent_path().generic_string();
  // Takes a copy of the element because its tag is changed to that of a plain node.
  const auto addLayout = [&](Element stage, const Variables& variables) {
    stage.tag = "node";
    Arguments arguments(stage, variables);
    // Taken before the tree is built, because it names the document and not the node. In "ui/shop"
    // it is resolved against "ui".
    const auto name = arguments.take("name");
    // A new builder for each layout lets two stages use the same node names.
    LayoutNode tree = TreeBuilder(package, folder).build(arguments, stage.children, variables, scope);
    package.add((name ? resolvePath(folder, *name) : stem) + ".ccb", layoutDocument(std::move(tree)), stage.place);
  };

  // A first walk just looks for stages, so that one produced by a loop counts as well.
  bool hasStages = false;
  scope.walk(root.children, scope.constants(),
             [&](const Element& element, const Variables&) { hasStages |= element.tag == "stage"; });
  // Without stages the whole file is one layout under its own path, and an empty file adds
  // nothing.
  if (!hasStages) {
    if (!root.children.empty()) addLayout(root, scope.constants());
    return;
  }
  scope.walk(root.children, scope.constants(), [&](const Element& element, const Variables& variables) {
    if (element.tag != "stage") throw SourceError(element.place, "this line belongs under a stage; indent it");
    addLayout(element, variables);
  });
}

}  // namespace assets
