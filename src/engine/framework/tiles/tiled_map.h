#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/framework/tiles/tileset.h"
#include "engine/host/stage.h"

namespace kivo {
class Display;
class Engine;
}  // namespace kivo

/// Maps drawn in the Tiled map editor and exported as JSON: one stage per layer, one node per tile.
namespace kivo::tiled {

class TiledMap;

/// Hears each tile of a layer as its stage is built, columns and rows counted from 1. `node` is the tile's picture,
/// or an empty node that goes again right after the call when the tile has none.
using TileHandler = std::function<void(int column, int row, const Node& node, const Properties* properties)>;

/// What a tile shows: the picture's name and the part of it.
struct TileInfo {
  std::optional<std::string> image;
  Box rect;
};

class TiledLayer {
 public:
  TiledLayer(const nlohmann::json& data, const TiledMap& hostMap);

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] bool visible() const { return visible_; }
  [[nodiscard]] double opacity() const { return opacity_; }
  [[nodiscard]] Vec2 offset() const { return offset_; }
  [[nodiscard]] const Properties& properties() const { return properties_; }
  /// The id at that column and row, counted from 1.
  [[nodiscard]] TileId at(int column, int row) const;
  /// Its property `hidden` is set: its tiles show only with the map's `showMapTag`.
  [[nodiscard]] bool hidden() const;

  /// A new stage with the layer's tiles, drawn without smoothing.
  Stage toStage(Display& display, std::optional<Camera> camera = {}, const TileHandler& handler = {}) const;
  TiledLayer& withDebug(bool on) {
    debugMode_ = on;
    return *this;
  }

 private:
  const TiledMap* hostMap_;
  std::string name_;
  int width_ = 0;
  int height_ = 0;
  bool visible_ = true;
  double opacity_ = 1;
  Vec2 offset_;
  Properties properties_;
  /// Row after row.
  std::vector<TileId> tiledata_;
  bool debugMode_ = false;
};

class TiledMap {
 public:
  /// From the map's JSON. Pictures are looked for under `baseuri`; without one, their names stand as they are. Throws
  /// `std::runtime_error` on a missing or mistyped field.
  explicit TiledMap(const nlohmann::json& data, std::string baseuri = {});
  /// Reads the map from a file, whose folder holds its pictures.
  static TiledMap newWithData(Engine& engine, std::string_view uri);
  TiledMap(const TiledMap&) = delete;
  TiledMap& operator=(const TiledMap&) = delete;

  TiledMap& withBasePath(std::string uri) {
    baseuri_ = std::move(uri);
    return *this;
  }
  TiledMap& withDebug(bool on);

  [[nodiscard]] Size tileSize() const { return tileSize_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] Size stageSize() const { return {tileSize_.width * width_, tileSize_.height * height_}; }
  [[nodiscard]] const std::vector<TiledLayer>& layers() const { return layers_; }
  [[nodiscard]] const std::vector<Tileset>& tilesets() const { return tilesets_; }
  [[nodiscard]] const std::vector<Stage>& stages() const { return stages_; }

  /// A point of tile (column, row), counted from 1: by default its top-left corner.
  [[nodiscard]] Vec2 idToPosition(int column, int row, Vec2 anchor = kTileAnchor) const;
  struct Cell {
    int column = 0;
    int row = 0;
    /// From the tile's top-left corner.
    Vec2 within;
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  [[nodiscard]] Cell positionToID(Vec2 point) const;

  /// Null for no tile, for a tile without properties and for an id that no tileset holds.
  [[nodiscard]] const Properties* getTilesetProperties(TileId id) const;
  /// No picture for no tile and for an id that no tileset holds.
  [[nodiscard]] TileInfo getTilesetInfo(TileId id) const;

  /// One stage for each layer, in map order, each shown through `camera` or the content area.
  const std::vector<Stage>& toStage(Display& display, std::optional<Camera> camera = {},
                                    const TileHandler& handler = {});

  /// Shows the tiles of hidden layers too.
  bool showMapTag = false;

  static constexpr Vec2 kTileAnchor{-0.5, -0.5};

 private:
  [[nodiscard]] const Tileset* holder(TileId id) const;

  std::string baseuri_;
  Size tileSize_;
  int width_ = 0;
  int height_ = 0;
  std::vector<Tileset> tilesets_;
  std::vector<TiledLayer> layers_;
  std::optional<Camera> camera_;
  std::vector<Stage> stages_;
  bool debugMode_ = false;
};

}  // namespace kivo::tiled
