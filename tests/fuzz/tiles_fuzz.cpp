// A tile map as the map editor writes it: a map that cannot be used is refused with an error, and any other is
// looked up by whatever ids and points its layers hold.
#include <nlohmann/json.hpp>

#include "engine/framework/tiles/tiled_map.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json json = nlohmann::json::parse(fuzz::bytesOf(data, size), nullptr, false);
  if (json.is_discarded()) return 0;
  std::optional<kivo::tiled::TiledMap> map;
  try {
    map.emplace(json);
  } catch (const std::exception&) {
    return 0;
  }
  static_cast<void>(map->stageSize());
  for (const kivo::tiled::TiledLayer& layer : map->layers()) {
    for (int row = 1; row <= std::min(layer.height(), 8); ++row) {
      for (int column = 1; column <= std::min(layer.width(), 8); ++column) {
        const kivo::tiled::TileId id = layer.at(column, row);
        static_cast<void>(map->getTilesetInfo(id));
        static_cast<void>(map->getTilesetProperties(id));
        static_cast<void>(map->positionToID(map->idToPosition(column, row)));
      }
    }
  }
  return 0;
}
