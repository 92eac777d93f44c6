/*
 * Turns the source text of a picture into a Look that a node can show. Looks::find sorts the text
 * into a sheet frame, a picture file or a call of a drawing. The first two are looked up in the
 * package, so they must have been added to it earlier. A drawing is rendered to SVG by draw, which
 * adds the result to the package as a shared picture.
 */
#include "layout/looks.h"

#include <cmath>

#include <fmt/format.h>

#include "art/canvas.h"
#include "source/outline.h"
#include "source/values.h"

namespace assets {
namespace {

std::optional<double> numberIn(const Variables& variables, const std::string& name) {
  const std::string* value = variables.find(name);
  return value != nullptr ? toNumber(*value) : std::nullopt;
}

Point sizeOf(const Picture& picture) {
  return {static_cast<double>(picture.width), static_cast<double>(picture.height)};
}

}  // namespace

std::optional<Point> takePoint(Arguments& arguments, std::string_view key) {
  if (const auto values = arguments.numbers(key, 2)) return Point{(*values)[0], (*values)[1]};
  return std::nullopt;
}

void passSize(Point size, const Template& target, Arguments& arguments) {
  if (target.takes("size")) arguments.set("size", numberText(size.x));
  if (target.takes("w")) arguments.set("w", numberText(size.x));
  if (target.takes("h")) arguments.set("h", numberText(size.y));
}

Look Looks::find(const std::string& source, const Scope& scope, std::optional<Point> size, const Place& place,
                 const std::string& state) const {
  // A closing bracket marks a call, so a '#' among its parameters is not taken for a sheet mark.
  // The '#' is tested before ".png", because a frame's name may end in ".png" too.
  if (!source.ends_with(')')) {
    const size_t mark = source.find('#');
    if (mark != std::string::npos) return findFrame(source.substr(0, mark), source.substr(mark + 1), place);
    if (source.ends_with(".png")) return findFile(source, place);
  }
  Arguments arguments(parseCall(source, place), Variables());
  const Template* drawing = scope.drawing(arguments.tag());
  if (drawing == nullptr)
    arguments.fail(fmt::format("unknown drawing '{}' (a picture file ends in .png)", arguments.tag()));
  if (!state.empty() && drawing->takes("state")) arguments.set("state", state);
  // A size written inside the call wins over the one from the layout line.
  const auto ownSize = takePoint(arguments, "size");
  Look look = draw(*drawing, arguments, scope, ownSize ? ownSize : size);
  // Has to follow draw, which takes the drawing's parameters out of the arguments.
  arguments.finish();
  return look;
}

Look Looks::draw(const Template& drawing, Arguments& arguments, const Scope& scope, std::optional<Point> size) const {
  // The size must be set before bind, or the drawing would not see it.
  if (size) passSize(*size, drawing, arguments);
  const Variables parameters = drawing.bind(arguments);
  // A drawing without w or h is measured by its `size` instead, so one that has only `size` is
  // square.
  const auto width = numberIn(parameters, drawing.takes("w") ? "w" : "size");
  const auto height = numberIn(parameters, drawing.takes("h") ? "h" : "size");
  if (!width || !height)
    arguments.fail(fmt::format("to be used in a layout, {} needs the parameters w and h, or size", arguments.tag()));
  // Rounding up gives whole pixels: a width of 99.5 with a bleed of 2.3 makes 100 + 2 * 3 = 106,
  // and Look::body gives the 100 back.
  const double bleed = std::ceil(numberIn(parameters, "bleed").value_or(0));
  const Point full{std::ceil(*width) + 2 * bleed, std::ceil(*height) + 2 * bleed};

  try {
    Canvas canvas(scope, drawing.element.place);
    canvas.draw(drawing, parameters);
    // The shift by half the full size puts the drawing's origin at the centre of the picture.
    Picture picture =
        canvas.finish(full.x, full.y, fmt::format("transform=\"translate({} {})\"", full.x / 2, full.y / 2));
    if (numberIn(parameters, "density") == 1) picture.density = 1;
    return {"", uriOf(package_.addShared(arguments.tag(), picture)), full, bleed, true};
  } catch (const SourceError& fault) {
    // Passes on a fault from inside the drawing together with the place that asked for it.
    throw SourceError(fault, arguments.place());
  }
}

Look Looks::findFile(const std::string& name, const Place& place) const {
  const std::string path = resolvePath(folder_, name);
  const auto output = package_.outputs().find(path);
  // An output that holds plain bytes gives null here and is refused just like a missing one.
  const Atlas* atlas = output != package_.outputs().end() ? std::get_if<Atlas>(&output->second.content) : nullptr;
  if (atlas == nullptr) throw SourceError(place, fmt::format("nothing draws the picture {}", path));
  return {"", uriOf(path), sizeOf(atlas->cells.front().picture)};
}

Look Looks::findFrame(const std::string& sheetName, const std::string& frameName, const Place& place) const {
  const std::string stem = resolvePath(folder_, sheetName);
  const auto sheet = package_.sheets.find(stem);
  if (sheet == package_.sheets.end()) throw SourceError(place, fmt::format("nothing draws the sheet {}", stem));
  const std::string prefix = stem.substr(stem.rfind('/') + 1) + "_";
  // The first match wins. For "hero#walk_1" the names tried are "walk_1", "walk_1.png" and
  // "hero_walk_1.png".
  for (const std::string& name : {frameName, frameName + ".png", prefix + frameName + ".png"}) {
    const auto frame = sheet->second.frames.find(name);
    if (frame != sheet->second.frames.end()) return {uriOf(stem + ".plist"), name, sizeOf(frame->second)};
  }
  throw SourceError(place, fmt::format("the sheet {} has no frame '{}'", stem, frameName));
}

}  // namespace assets
