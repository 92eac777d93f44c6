/*
 * Writes a tree of LayoutNode as the text of a property list and turns y from down to up on the
 * way. layoutDocument shifts the root, then nodeMarkup calls itself for the children and nests
 * their finished markup inside their father's.
 */
#include "layout/layout_node.h"

namespace assets {
namespace {

constexpr Point kStage{960, 640};

// "isRelativeAnchorPoint" is left out on purpose: only then does the anchor apply without shifting the children.
std::string nodeMarkup(const LayoutNode& node) {
  std::vector<plist::Entry> properties = {
      {"memberVarAssignmentName", plist::text(node.name)},
      {"position", plist::numbers({node.position.x, -node.position.y})},
      {"contentSize", plist::numbers({node.size.x, node.size.y})},
      {"anchorPoint", plist::numbers({node.anchor.x, 1 - node.anchor.y})},
      {"scaleX", plist::number(node.scale.x)},
      {"scaleY", plist::number(node.scale.y)},
      {"rotation", plist::number(-node.degrees)},
      {"visible", plist::boolean(node.visible)},
  };
  properties.insert(properties.end(), node.properties.begin(), node.properties.end());
  std::vector<std::string> children;
  children.reserve(node.children.size());
  for (const LayoutNode& child : node.children) children.push_back(nodeMarkup(child));
  return plist::dict({{"class", plist::text(node.kind)},
                      {"properties", plist::dict(properties)},
                      {"children", plist::array(children)}});
}

}  // namespace

std::string layoutDocument(LayoutNode root) {
  // nodeMarkup negates the y of a position, so the root comes out at 640 - y: 100 becomes -540
  // here and 540 in the document. Children are measured from their father and need the change of
  // sign alone.
  root.position.y -= kStage.y;
  return plist::document(plist::dict({{"stageWidth", plist::number(kStage.x)},
                                      {"stageHeight", plist::number(kStage.y)},
                                      {"nodeGraph", nodeMarkup(root)}}));
}

}  // namespace assets
