/*
 * Reads a tileset record and finds the rectangle and the properties of a tile by its global id.
 * The constructor derives the grid from the sizes of the picture and the tile, and the lookups
 * depend on that grid and on `firstgid`.
 */
#include "engine/framework/tiles/tileset.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/host/image.h"
#include "engine/host/resources.h"

namespace kivo::tiled {
namespace {

using Json = nlohmann::json;

// Only strings are taken as they are, since dump() would put quotes around them; true becomes
// "true" and null becomes "null".
std::string asText(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

Properties readProperties(const Json& properties) {
  Properties read;
  if (properties.is_object()) {
    for (const auto& [name, value] : properties.items()) read[name] = asText(value);
  } else if (properties.is_array()) {
    // The list's `type` is not read. When a name occurs twice, the later value wins.
    for (const Json& property : properties) read[property.at("name").get<std::string>()] = asText(property.at("value"));
  } else if (!properties.is_null()) {
    throw std::runtime_error("properties must be an object or a list");
  }
  return read;
}

Tileset::Tileset(const Json& data)
    : name_(data.value("name", "")),
      image_(data.at("image").get<std::string>()),
      firstgid_(data.at("firstgid").get<TileId>()),
      tileSize_{data.at("tilewidth").get<double>(), data.at("tileheight").get<double>()},
      imageSize_{data.at("imagewidth").get<double>(), data.at("imageheight").get<double>()},
      spacing_(data.value("spacing", 0)),
      margin_(data.value("margin", 0)) {
  // Checked before the divisions below.
  if (tileSize_.width <= 0 || tileSize_.height <= 0) throw std::runtime_error("tileset " + name_ + ": no tile size");
  width_ = static_cast<int>(std::floor(imageSize_.width / tileSize_.width));
  height_ = static_cast<int>(std::floor(imageSize_.height / tileSize_.height));
  for (const Json& tile : data.value("tiles", Json::array())) {
    // The record counts tiles from 0, while the map's keys are global: tile 4 with a `firstgid` of
    // 101 is stored as 105. A tile listed without properties gets an empty entry.
    tileProperties_[tile.at("id").get<TileId>() + firstgid_] = readProperties(tile.value("properties", Json()));
  }
}

const Properties* Tileset::getProperties(TileId id) const {
  const auto found = tileProperties_.find(id);
  return found == tileProperties_.end() ? nullptr : &found->second;
}

Box Tileset::getTileSet(TileId id) const {
  // With `firstgid` 1 and 4 tiles in a row, id 7 gives n = 6, thus column 2, row 1; tiles of 32
  // put it at (64, 32). Ids past the last tile are not caught here; holds() tells them apart.
  const int n = id - firstgid_;
  // A picture narrower or lower than one tile holds none.
  if (n < 0 || width_ <= 0 || height_ <= 0) return {};
  const int column = n % width_;
  const int row = n / width_;
  return {tileSize_.width * column, tileSize_.height * row, tileSize_.width, tileSize_.height};
}

Node Tileset::toImageRect(const Node& father, TileId id) const {
  // A father without resources still gets the child, with a null texture.
  Resources* resources = father.resources();
  return father.add<Image>(resources ? resources->texture(image_) : nullptr, getTileSet(id));
}

}  // namespace kivo::tiled
