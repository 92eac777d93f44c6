#pragma once

#include <set>

#include "art/picture.h"
#include "source/scope.h"

namespace assets {

/// Turns art source into the plain SVG of one picture: runs loops, evaluates expressions, expands drawings and gathers
/// just the defs that are used, so that a change elsewhere in the library does not redraw it.
class Canvas {
 public:
  Canvas(const Scope& scope, Place place) : scope_(scope), place_(std::move(place)) {}

  void draw(const std::vector<Element>& elements, const Variables& variables);

  /// Draws one `<define>` whose parameters are already bound.
  void draw(const Template& drawing, const Variables& parameters);

  /// `rootAttributes` go on a group around everything drawn: a transform, a font.
  [[nodiscard]] Picture finish(double width, double height, const std::string& rootAttributes);

 private:
  struct Context;

  void expand(const std::vector<Element>& elements, const Variables& variables, const Context& context);
  void expandOne(const Element& element, const Variables& variables, const Context& context);
  void expandCall(const Template& drawing, const Element& call, const Variables& variables, const Context& context);
  void expandBody(const Template& drawing, const Variables& parameters, Context context);
  void expandDefs();
  [[nodiscard]] Arguments argumentsOf(const Element& element, const Variables& variables, const Context& context);
  void openTag(const std::string& tag, const std::vector<Attribute>& attributes, const Place& place);

  const Scope& scope_;
  Place place_;
  std::string svg_;
  int calls_ = 0;
  std::set<std::string> ids_;
  std::map<std::string, Place> references_;
};

}  // namespace assets
