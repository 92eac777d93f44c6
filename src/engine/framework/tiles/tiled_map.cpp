/*
 * Loads a tile map from JSON and builds one stage per layer from it. The map owns the tilesets and
 * the layers; a layer holds only ids and asks its map for the picture, the rectangle and the
 * properties behind them. Building visits the cells row by row, makes a node for each and passes
 * it to the caller's handler. Columns and rows count from 1 throughout, and id 0 means no tile.
 */
#include "engine/framework/tiles/tiled_map.h"

#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/framework/presentations/rect.h"
#include "engine/framework/uri.h"
#include "engine/host/display.h"
#include "engine/host/files.h"
#include "engine/host/image.h"
#include "engine/host/resources.h"

namespace kivo::tiled {
namespace {

using Json = nlohmann::json;

/// The debug frame counts this many units a tile, whatever the tiles' size.
constexpr double kDebugTile = 64;

// Values are compared as text, so anything but a missing property, "false" and "null" counts as
// set, "0" included.
bool isSet(const Properties& properties, const std::string& name) {
  const auto found = properties.find(name);
  return found != properties.end() && found->second != "false" && found->second != "null";
}

Camera contentCamera(const Display& display) {
  const Size area = display.contentSize();
  return {{area.width / 2, area.height / 2}, area};
}

void warnUnknown(TileId id) { base::log("can not find the id: {} use 0 instead", id); }

}  // namespace

// Keeps the map's address and reads nothing through it here, since the map is still being built.
// The map must outlive the layer and stay where it is.
TiledLayer::TiledLayer(const Json& data, const TiledMap& hostMap)
    : hostMap_(&hostMap),
      name_(data.value("name", "")),
      width_(data.at("width").get<int>()),
      height_(data.at("height").get<int>()),
      visible_(data.value("visible", true)),
      opacity_(data.value("opacity", 1.0)),
      offset_{data.value("x", 0.0), data.value("y", 0.0)},
      properties_(readProperties(data.value("properties", Json()))),
      tiledata_(data.at("data").get<std::vector<TileId>>()) {
  // The signs are tested first: a negative size cast to size_t would turn into a huge count. After
  // this check, every cell from (1, 1) to (width, height) has an id.
  if (width_ < 0 || height_ < 0 || tiledata_.size() != static_cast<std::size_t>(width_) * height_) {
    throw std::runtime_error("layer " + name_ + ": its data is not width x height ids");
  }
}

TileId TiledLayer::at(int column, int row) const {
  // In a layer 10 wide, column 3 of row 2 is index 10 + 2 = 12. Only the index is range-checked,
  // so the caller must keep the column within the width.
  return tiledata_.at(static_cast<std::size_t>((row - 1) * width_ + column - 1));
}

bool TiledLayer::hidden() const { return isSet(properties_, "hidden"); }

Stage TiledLayer::toStage(Display& display, std::optional<Camera> camera, const TileHandler& handler) const {
  const TiledMap& map = *hostMap_;
  Stage stage = display.newStage2D();
  stage.setSampler(Sampler{.filter = TextureFilter::Nearest});
  stage.setCamera(camera.value_or(contentCamera(display)));
  const Node root = stage.newNode();
  // A covered layer still walks its cells, so the handler hears its tiles and their properties
  // although no picture is made.
  const bool covered = hidden() && !map.showMapTag;
  const Size tile = map.tileSize();
  for (int row = 1; row <= height_; ++row) {
    for (int column = 1; column <= width_; ++column) {
      const TileId id = at(column, row);
      const TileInfo info = map.getTilesetInfo(id);
      const bool drawn = info.image && !covered;
      const Node node = drawn ? root.add<Image>(display.resources().texture(*info.image), info.rect) : root.newNode();
      node.setPosition((column - 1) * tile.width, (row - 1) * tile.height).setAlpha(opacity_);
      if (drawn) node.setAnchor(TiledMap::kTileAnchor);
      // Called after position, alpha and anchor are set, so changes that the handler makes to the
      // node are not overwritten.
      if (handler) handler(column, row, node, map.getTilesetProperties(id));
      if (!drawn) node.remove();
    }
  }
  if (covered) root.setAlpha(0);
  if (debugMode_) {
    stage.add<presentations::Rect>(Size{width_ * kDebugTile, height_ * kDebugTile}, false)
        .setAnchor(anchor::kTopLeft)
        .setColor(kBlack);
  }
  return stage;
}

TiledMap::TiledMap(const Json& data, std::string baseuri)
    : baseuri_(std::move(baseuri)),
      tileSize_{data.at("tilewidth").get<double>(), data.at("tileheight").get<double>()},
      width_(data.at("width").get<int>()),
      height_(data.at("height").get<int>()) {
  for (const Json& tileset : data.at("tilesets")) tilesets_.emplace_back(tileset);
  for (const Json& layer : data.at("layers")) layers_.emplace_back(layer, *this);
}

TiledMap TiledMap::newWithData(Engine& engine, std::string_view uri) {
  // Returned as a temporary, so the map is built in its final place and the address its layers
  // hold stays right.
  return TiledMap(engine.files().parseFile(uri, [](const std::string& bytes) { return Json::parse(bytes); }),
                  uri::dirname(uri));
}

TiledMap& TiledMap::withDebug(bool on) {
  // Handed to the layers in toStage, so it has no effect on stages already built.
  debugMode_ = on;
  return *this;
}

Vec2 TiledMap::idToPosition(int column, int row, Vec2 anchor) const {
  // Tile centres lie at column - 0.5. For column 3 and width 32, anchor -0.5 gives 2 * 32 = 64,
  // the left edge, and anchor 0 gives 80, the middle.
  return {(column + anchor.x - 0.5) * tileSize_.width, (row + anchor.y - 0.5) * tileSize_.height};
}

TiledMap::Cell TiledMap::positionToID(Vec2 point) const {
  const auto split = [](double value, double size) {
    // Rounds down rather than towards zero, so points left of the map work too: with size 32, 70
    // gives column 3 and 6 within, while -5 gives column 0 and 27 within. The cell is not limited
    // to the map.
    const double whole = std::floor(value / size);
    return std::pair{static_cast<int>(whole) + 1, value - whole * size};
  };
  const auto [column, x] = split(point.x, tileSize_.width);
  const auto [row, y] = split(point.y, tileSize_.height);
  return {column, row, {x, y}};
}

const Tileset* TiledMap::holder(TileId id) const {
  for (const Tileset& tileset : tilesets_) {
    if (tileset.holds(id)) return &tileset;
  }
  // Callers turn id 0 away first, or each empty cell would be logged here.
  warnUnknown(id);
  return nullptr;
}

const Properties* TiledMap::getTilesetProperties(TileId id) const {
  if (id == 0) return nullptr;
  const Tileset* tileset = holder(id);
  return tileset ? tileset->getProperties(id) : nullptr;
}

TileInfo TiledMap::getTilesetInfo(TileId id) const {
  if (id == 0) return {};
  const Tileset* tileset = holder(id);
  if (!tileset) return {};
  return {baseuri_.empty() ? tileset->image() : baseuri_ + "/" + tileset->image(), tileset->getTileSet(id)};
}

const std::vector<Stage>& TiledMap::toStage(Display& display, std::optional<Camera> camera,
                                            const TileHandler& handler) {
  // The camera is remembered, the default one as well: a later call without a camera reuses it and
  // does not measure the display again.
  camera_ = camera.value_or(camera_.value_or(contentCamera(display)));
  // The returned reference is to this same list, so a new call replaces the stages that earlier
  // callers see through it.
  stages_.clear();
  for (TiledLayer& layer : layers_) stages_.push_back(layer.withDebug(debugMode_).toStage(display, camera_, handler));
  return stages_;
}

}  // namespace kivo::tiled
