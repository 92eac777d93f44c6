/*
 * Expands a tree of elements into the text of one SVG picture. SVG tags are copied with their
 * variables filled in, and a call of a drawing becomes a group around the expanded body of its
 * template. While tags are written, the canvas records the ids they define and the ids they refer
 * to. Finishing uses these records to append just the shared definitions still needed, so it comes
 * after all drawing and ends the picture.
 */
#include "art/canvas.h"

#include <cmath>

#include <fmt/format.h>

#include "source/values.h"
#include "source/xml.h"

namespace assets {
namespace {

constexpr int kDeepestCall = 32;
constexpr std::string_view kUrlStart = "url(#";

const std::set<std::string> kSvgTags = {"circle",  "clipPath",       "defs",           "ellipse", "filter", "g",
                                        "line",    "linearGradient", "marker",         "mask",    "path",   "pattern",
                                        "polygon", "polyline",       "radialGradient", "rect",    "stop",   "svg",
                                        "symbol",  "text",           "tspan",          "use"};

// Filter steps are known by their form: "fe" and a capital, so feBlend passes and "feed" does not.
bool isSvgTag(const std::string& tag) {
  const bool filterStep =
      tag.size() > 2 && tag.starts_with("fe") && std::isupper(static_cast<unsigned char>(tag[2])) != 0;
  return filterStep || kSvgTags.contains(tag);
}

/// The id that an attribute points at, as a view into its value; empty if it points at none.
std::string_view referenceIn(const Attribute& attribute) {
  const std::string_view value = attribute.value;
  // Yields "a" for an href of "#a", and below for any attribute whose whole value is "url(#a)".
  if (attribute.key == "href" && value.starts_with('#')) return value.substr(1);
  if (!value.starts_with(kUrlStart) || !value.ends_with(')')) return {};
  return value.substr(kUrlStart.size(), value.size() - kUrlStart.size() - 1);
}

void collectIds(const std::vector<Element>& elements, std::set<std::string>& ids) {
  for (const Element& element : elements) {
    if (const std::string* id = element.find("id")) ids.insert(*id);
    collectIds(element.children, ids);
  }
}

/// `<stops of="#a #b #c"/>` spreads colours evenly over a gradient.
std::string evenStops(Arguments arguments) {
  const auto colours = listItems(arguments.require("of"));
  arguments.finish();
  if (colours.size() < 2) arguments.fail("a gradient needs two colours or more");
  std::string markup;
  for (size_t i = 0; i < colours.size(); ++i) {
    // Three colours land at 0, 0.5 and 1. With a single colour this would divide by zero, hence
    // the check above.
    const double offset = static_cast<double>(i) / static_cast<double>(colours.size() - 1);
    markup += fmt::format(R"(<stop offset="{}" stop-color="{}"/>)", numberText(offset), escapeXml(colours[i]));
  }
  return markup;
}

/// The attributes of the group around a drawing, from what its call gave beyond the parameters.
std::vector<Attribute> placementOf(Arguments& arguments) {
  const double x = arguments.number("x").value_or(0);
  const double y = arguments.number("y").value_or(0);
  const double degrees = arguments.number("rotate").value_or(0);
  const auto scale = arguments.numbers("scale", 2).value_or(std::vector{1.0, 1.0});
  // SVG applies the rightmost transform first: the drawing is scaled, then turned, then moved, so
  // x and y are not affected by the scale.
  std::vector<Attribute> attributes{
      {"transform", fmt::format("translate({} {}) rotate({}) scale({} {})", x, y, degrees, scale[0], scale[1])}};
  for (const char* key : {"opacity", "filter", "clip-path", "mask"}) {
    if (auto value = arguments.take(key)) attributes.push_back({key, std::move(*value)});
  }
  arguments.finish();
  return attributes;
}

}  // namespace

// Tells how the elements being expanded are to be read: where their names are looked up, which ids
// are renamed and what a slot holds. The pointers lead to objects further up the call stack, so a
// context is valid only during the expansion it was made for.
struct Canvas::Context {
  const Scope* scope = nullptr;
  int depth = 0;

  // Ids inside a drawing get a suffix for each call, so that two calls do not share one gradient.
  std::set<std::string> privateIds{};
  std::string idSuffix{};

  // What `<slot/>` stands for: the children of the call, seen as the caller sees them.
  const Element* call = nullptr;
  const Variables* callerVariables = nullptr;
  const Context* caller = nullptr;
};

// At the top level there is no call and no private id, so a slot yields nothing and ids stay as
// written.
void Canvas::draw(const std::vector<Element>& elements, const Variables& variables) {
  expand(elements, variables, {.scope = &scope_});
}

void Canvas::draw(const Template& drawing, const Variables& parameters) { expandBody(drawing, parameters, {}); }

void Canvas::expand(const std::vector<Element>& elements, const Variables& variables, const Context& context) {
  context.scope->walk(elements, variables,
                      [&](const Element& element, const Variables& current) { expandOne(element, current, context); });
}

void Canvas::expandOne(const Element& element, const Variables& variables, const Context& context) {
  // SVG tags, stops and slot are tried before the drawings, so a drawing with one of these names
  // cannot be reached.
  if (element.tag.empty()) {
    // Escaped after the variables are filled in, so that a value holding an ampersand or angle
    // bracket stays text.
    svg_ += escapeXml(interpolate(element.text, variables, element.place));
  } else if (isSvgTag(element.tag)) {
    openTag(element.tag, argumentsOf(element, variables, context).takeRest(), element.place);
    expand(element.children, variables, context);
    svg_ += "</" + element.tag + ">";
  } else if (element.tag == "stops") {
    svg_ += evenStops(Arguments(element, variables));
  } else if (element.tag == "slot") {
    // The children are expanded in the caller's context, with its variables, scope and id suffix.
    // A slot among them therefore means the caller's own slot, not this one again.
    if (context.call != nullptr) expand(context.call->children, *context.callerVariables, *context.caller);
  } else if (const Template* drawing = context.scope->drawing(element.tag)) {
    expandCall(*drawing, element, variables, context);
  } else {
    throw SourceError(element.place, fmt::format("<{}> is neither SVG nor a known drawing", element.tag));
  }
}

void Canvas::expandCall(const Template& drawing, const Element& call, const Variables& variables,
                        const Context& context) {
  // The top level has depth 0, so 33 calls may nest and the next one, met at depth 33, throws.
  // Without this a drawing that calls itself would exhaust the stack.
  if (context.depth > kDeepestCall)
    throw SourceError(call.place, fmt::format("<{}> draws itself without end", call.tag));
  Arguments arguments = argumentsOf(call, variables, context);
  // The drawing takes its parameters first; what is left places the group, and `placementOf`
  // finishes the arguments.
  const Variables parameters = drawing.bind(arguments);
  openTag("g", placementOf(arguments), call.place);
  try {
    expandBody(drawing, parameters,
               {.depth = context.depth + 1, .call = &call, .callerVariables = &variables, .caller = &context});
  } catch (const SourceError& fault) {
    // Adds the place of the call to the error, at every level it passes, so a fault in a shared
    // drawing can be followed back to its use.
    throw SourceError(fault, call.place);
  }
  svg_ += "</g>";
}

void Canvas::expandBody(const Template& drawing, const Variables& parameters, Context context) {
  // Names in the body are looked up where the drawing was defined, not where it is called.
  context.scope = drawing.scope;
  // The counter runs over the whole picture, so no two calls share a suffix: "glow" in the second
  // call becomes "glow-2".
  context.idSuffix = fmt::format("-{}", ++calls_);
  collectIds(drawing.element.children, context.privateIds);
  expand(drawing.element.children, parameters, context);
}

// Fills in the attributes and renames the ids private to the current drawing, both where they are
// defined and where they are used. The arguments of a call pass through here in the caller's
// context, so a reference handed to another drawing still points at the caller's id.
Arguments Canvas::argumentsOf(const Element& element, const Variables& variables, const Context& context) {
  Arguments arguments(element, variables);
  for (Attribute& attribute : arguments.takeRest()) {
    const std::string_view id = attribute.key == "id" ? std::string_view(attribute.value) : referenceIn(attribute);
    if (context.privateIds.contains(std::string(id))) {
      // The view lies inside the value, so subtracting the pointers gives its position. In
      // "url(#glow)" the id starts at 5 and is 4 long; the suffix "-3" goes in at 9 and gives
      // "url(#glow-3)".
      attribute.value.insert(static_cast<size_t>(id.data() - attribute.value.data()) + id.size(), context.idSuffix);
    }
    arguments.set(attribute.key, std::move(attribute.value));
  }
  return arguments;
}

void Canvas::openTag(const std::string& tag, const std::vector<Attribute>& attributes, const Place& place) {
  svg_ += "<" + tag;
  for (const Attribute& attribute : attributes) {
    if (attribute.key == "id" && !ids_.insert(attribute.value).second) {
      throw SourceError(place, fmt::format("the id '{}' occurs twice in one picture", attribute.value));
    }
    if (const std::string_view id = referenceIn(attribute); !id.empty()) references_.emplace(id, place);
    svg_ += " " + attribute.key + "=\"" + escapeXml(attribute.value) + "\"";
  }
  svg_ += ">";
}

void Canvas::expandDefs() {
  // A definition may refer to others, which join the set while it is expanded, so the loop runs
  // until none is left. Each reference is removed before its expansion, and ids already written
  // are skipped, so a definition used several times is written once.
  while (!references_.empty()) {
    const auto reference = references_.extract(references_.begin());
    if (ids_.contains(reference.key())) continue;
    const Template* def = scope_.def(reference.key());
    if (def == nullptr) throw SourceError(reference.mapped(), fmt::format("nothing has the id '{}'", reference.key()));
    expandOne(def->element, def->scope->constants(), {.scope = def->scope});
  }
}

Picture Canvas::finish(double width, double height, const std::string& rootAttributes) {
  if (std::min(width, height) < 1 || std::max(width, height) > kLargestTexture) {
    throw SourceError(place_, fmt::format("a picture cannot be {} x {}", width, height));
  }
  // Closes the group that the root markup below opens, so the definitions stand outside it. They
  // have to be appended before the text is put together.
  svg_ += "</g><defs>";
  expandDefs();
  // Part of a pixel counts as a whole one, so nothing is cut off: a width of 10.2 gives 11
  // columns.
  const int columns = static_cast<int>(std::ceil(width));
  const int rows = static_cast<int>(std::ceil(height));
  return {
      columns, rows,
      fmt::format(
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="Lato" font-weight="700"><g {}>{}</defs></svg>)",
          columns, rows, rootAttributes, svg_),
      place_};
}

}  // namespace assets
