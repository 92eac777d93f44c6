#pragma once

#include <optional>

#include "layout/layout_node.h"
#include "package/package.h"
#include "source/scope.h"

namespace assets {

/// What a node shows: a picture file or a frame of a sheet.
struct Look {
  std::string sheet;  ///< Uri of the property list; empty for a picture file.
  std::string file;   ///< Uri of the picture, or the frame's name.
  Point size;
  double bleed = 0;    ///< The part of `size`, on every side, that holds only shadow or glow.
  bool drawn = false;  ///< Made for this node, so already at the size it asked for.

  [[nodiscard]] Point body() const { return {size.x - 2 * bleed, size.y - 2 * bleed}; }
};

/// Finds the pictures that a layout names, and draws those that are made to measure.
class Looks {
 public:
  Looks(Package& package, std::string folder) : package_(package), folder_(std::move(folder)) {}

  /// `source` is "file.png", "sheet#frame" or "drawing(parameters)". A drawing is given `size`, and `state` if it has
  /// such a parameter.
  [[nodiscard]] Look find(const std::string& source, const Scope& scope, std::optional<Point> size, const Place& place,
                          const std::string& state = "") const;

  /// Takes the drawing's parameters out of `arguments`.
  [[nodiscard]] Look draw(const Template& drawing, Arguments& arguments, const Scope& scope,
                          std::optional<Point> size) const;

 private:
  [[nodiscard]] Look findFile(const std::string& name, const Place& place) const;
  [[nodiscard]] Look findFrame(const std::string& sheetName, const std::string& frameName, const Place& place) const;

  Package& package_;
  std::string folder_;
};

[[nodiscard]] inline std::string uriOf(const std::string& path) { return "res://" + path; }

/// Reads "x,y" or one number for both.
[[nodiscard]] std::optional<Point> takePoint(Arguments& arguments, std::string_view key);

/// Hands a size to a drawing or piece as whichever of the parameters `size`, `w` and `h` it has.
void passSize(Point size, const Template& target, Arguments& arguments);

}  // namespace assets
