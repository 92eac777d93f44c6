#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/host/geometry.h"
#include "engine/host/node.h"

namespace kivo::tiled {

/// A tile's or a layer's own properties, each value as text.
using Properties = std::map<std::string, std::string>;

/// A tile's global id, counted over all tilesets of a map from each tileset's `firstgid`. 0 is no tile.
using TileId = int;

/// Reads `properties` as the map editor writes it: an object of values, or a list of {name, type, value}. Absent is
/// empty.
[[nodiscard]] Properties readProperties(const nlohmann::json& properties);

/// One picture cut into equal tiles, row after row from its top-left corner.
class Tileset {
 public:
  /// From the map editor's record of it. Throws `std::runtime_error` on a missing or mistyped field.
  explicit Tileset(const nlohmann::json& data);

  [[nodiscard]] const std::string& name() const { return name_; }
  /// The picture's file name, as the map names it.
  [[nodiscard]] const std::string& image() const { return image_; }
  [[nodiscard]] TileId firstgid() const { return firstgid_; }
  [[nodiscard]] TileId lastgid() const { return firstgid_ + width_ * height_ - 1; }
  [[nodiscard]] bool holds(TileId id) const { return id >= firstgid_ && id <= lastgid(); }
  /// Whole tiles in a row and rows; a strip left over at the right or the bottom is not used.
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  /// Stored as the map has them. Tiles are cut as if both were 0.
  [[nodiscard]] int spacing() const { return spacing_; }
  [[nodiscard]] int margin() const { return margin_; }

  /// Null when the tile has none.
  [[nodiscard]] const Properties* getProperties(TileId id) const;
  /// Where tile `id` lies in the picture.
  [[nodiscard]] Box getTileSet(TileId id) const;
  /// A child of `father` showing tile `id` of the picture of that name, as `image` names it.
  [[nodiscard]] Node toImageRect(const Node& father, TileId id) const;

 private:
  std::string name_;
  std::string image_;
  TileId firstgid_ = 1;
  Size tileSize_;
  Size imageSize_;
  int spacing_ = 0;
  int margin_ = 0;
  int width_ = 0;
  int height_ = 0;
  std::map<TileId, Properties> tileProperties_;
};

}  // namespace kivo::tiled
