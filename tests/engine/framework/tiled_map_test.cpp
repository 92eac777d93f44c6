// Builds a small map in the map editor's JSON form, draws it and leaves the picture in the build folder as
// tiled_map.png for a person to look at.

#include "engine/framework/tiles/tiled_map.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/disk.h"
#include "engine/host/bitmap.h"
#include "engine/host/display.h"
#include "support/engine_rig.h"

namespace kivo::tiled {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::Pair;

constexpr int kTile = 32;
// 100 pixels wide, so that three tiles fit a row and four pixels are left over, as the editor allows.
constexpr int kPictureWidth = 100;
// The tests name these by index: 0 grass, 1 river, 2 path, 3 stone, 4 wall and 5 the mark in the
// first cell. Changing the order changes what each pixel check expects.
constexpr std::array<Pixel, 6> kTiles{{{86, 160, 64, 255},
                                       {58, 120, 200, 255},
                                       {222, 196, 128, 255},
                                       {128, 128, 136, 255},
                                       {150, 96, 52, 255},
                                       {230, 70, 60, 255}}};

/// Tile i of the picture is filled with kTiles[i], with a darker frame of one pixel.
Bitmap tilePicture() {
  // The two rows of three tiles leave the columns 96 to 99 in this colour, which is none of
  // kTiles, so a cut that strays into them shows up.
  Bitmap picture(kPictureWidth, 2 * kTile, {255, 0, 255, 255});
  for (int i = 0; i < 6; ++i) {
    const Pixel fill = kTiles[static_cast<std::size_t>(i)];
    const Pixel edge{static_cast<std::uint8_t>(fill.r / 2), static_cast<std::uint8_t>(fill.g / 2),
                     static_cast<std::uint8_t>(fill.b / 2), 255};
    for (int y = 0; y < kTile; ++y) {
      for (int x = 0; x < kTile; ++x) {
        const bool frame = x == 0 || y == 0 || x == kTile - 1 || y == kTile - 1;
        // Tiles run row by row: i = 4 gives column 1 and row 1, so its corner is at (32, 32), the
        // box that the first test expects for id 9.
        picture.at(i % 3 * kTile + x, i / 3 * kTile + y) = frame ? edge : fill;
      }
    }
  }
  return picture;
}

/// 8 x 5 tiles: grass with a river, a path and a wall, a layer of marks over it, and a hidden layer of stones.
Json mapData() {
  // Ids on the map start at the tileset's firstgid, so id 5 is kTiles[0] and id 10 is kTiles[5]. A
  // 0 stands for an empty cell.
  std::vector<int> ground(40, 5);
  for (int row = 0; row < 5; ++row) ground[static_cast<std::size_t>(row * 8 + 5)] = 6;
  // The path fills columns 0 to 4 of row 2 and stops just short of the river in column 5. The
  // tests count from one, so they call its last cell (5, 3).
  for (int column = 0; column < 5; ++column) ground[static_cast<std::size_t>(2 * 8 + column)] = 7;
  std::vector<int> marks(40, 0);
  // With eight cells to a row, index 9 is the cell (2, 2) as the tests count and index 39 is the
  // last one, (8, 5). The id 99 lies past the last tile, 10, and so belongs to no tileset.
  marks[0] = 10;
  marks[9] = 9;
  marks[39] = 99;
  std::vector<int> hidden(40, 0);
  // Index 20 is 2 * 8 + 4, the cell (5, 3) on the path, so a stone drawn by mistake would cover a
  // colour that a test checks.
  hidden[20] = 8;
  // The tile properties come in both forms that must be read: an object of names and values for
  // "water", and a list of name, type and value for "solid". Their ids count from 0 within the
  // tileset, so 1 and 4 are 6 and 9 on the map.
  return {
      {"tilewidth", kTile},
      {"tileheight", kTile},
      {"width", 8},
      {"height", 5},
      {"tilesets",
       {{{"name", "land"},
         {"firstgid", 5},
         {"tilewidth", kTile},
         {"tileheight", kTile},
         {"image", "land.png"},
         {"imagewidth", kPictureWidth},
         {"imageheight", 2 * kTile},
         {"spacing", 0},
         {"margin", 0},
         {"tiles",
          {{{"id", 1}, {"properties", {{"water", true}}}},
           {{"id", 4}, {"properties", {{{"name", "solid"}, {"type", "bool"}, {"value", true}}}}}}}}}},
      {"layers",
       {{{"name", "ground"},
         {"width", 8},
         {"height", 5},
         {"visible", true},
         {"opacity", 1},
         {"x", 0},
         {"y", 0},
         {"properties", Json::object()},
         {"data", ground}},
        {{"name", "marks"},
         {"width", 8},
         {"height", 5},
         {"opacity", 0.5},
         {"properties", Json::object()},
         {"data", marks}},
        {{"name", "stones"}, {"width", 8}, {"height", 5}, {"properties", {{"hidden", true}}}, {"data", hidden}}}},
  };
}

class TiledMapTest : public testing::Test {
 protected:
  // The picture is stored in the same folder as the map file, because the map names it only as
  // "land.png".
  TiledMapTest() { rig.store("maps/land.png", tilePicture().encodePng()); }

  // Counts columns and rows from one and reads the middle of the tile, clear of its dark frame:
  // (3, 3) reads the pixel (80, 80).
  Pixel at(int column, int row) {
    const Bitmap screen = rig.host.screenshot();
    return screen.at((column - 1) * kTile + kTile / 2, (row - 1) * kTile + kTile / 2);
  }

  // The view is just the size of the map, 256 by 160, which lets at() turn a cell into a screen
  // pixel without any scaling.
  support::EngineRig rig{{.viewSize = {8 * kTile, 5 * kTile}}};
};

TEST_F(TiledMapTest, TilesAreCutAndPlacedAsTheEditorCountsThem) {
  const TiledMap map(mapData());
  const Tileset& land = map.tilesets().front();
  // 100 / 32 rounds down to three columns, and six tiles from id 5 on end at 10.
  EXPECT_EQ(land.width(), 3);
  EXPECT_EQ(land.lastgid(), 10);
  EXPECT_EQ(land.getTileSet(9), (Box{32, 32, 32, 32}));
  EXPECT_EQ(map.idToPosition(1, 1), (Vec2{0, 0}));
  EXPECT_EQ(map.idToPosition(3, 2), (Vec2{64, 32}));
  // The third argument moves the result from the tile's corner to its middle, 16 further each way.
  // The way back splits (70, 40) into cell (3, 2) and the (6, 8) left over.
  EXPECT_EQ(map.idToPosition(3, 2, {0, 0}), (Vec2{80, 48}));
  EXPECT_EQ(map.positionToID({70, 40}), (TiledMap::Cell{3, 2, {6, 8}}));
  EXPECT_EQ(map.stageSize(), (Size{256, 160}));
  EXPECT_EQ(map.layers()[1].at(2, 2), 9);

  // Both forms of property must come out alike, with the boolean turned into text.
  EXPECT_THAT(*map.getTilesetProperties(6), ElementsAre(Pair("water", "true")));
  EXPECT_THAT(*map.getTilesetProperties(9), ElementsAre(Pair("solid", "true")));
  // Id 5 is a real tile without properties and 0 is no tile; both give null, so a caller has to
  // check before reading.
  EXPECT_EQ(map.getTilesetProperties(5), nullptr);
  EXPECT_EQ(map.getTilesetProperties(0), nullptr);
  EXPECT_EQ(map.getTilesetInfo(99).image, std::nullopt);
  EXPECT_EQ(map.getTilesetInfo(0).rect, (Box{}));
  EXPECT_EQ(map.getTilesetInfo(7).image, "land.png");
}

TEST_F(TiledMapTest, APictureNarrowerThanATileHoldsNoTile) {
  Json data = mapData();
  // At 31 pixels no column fits, so there is no row length to divide an id by. An id inside the
  // tileset must then give an empty box.
  data["tilesets"][0]["imagewidth"] = kTile - 1;
  const TiledMap map(data);
  const Tileset& land = map.tilesets().front();
  EXPECT_EQ(land.width(), 0);
  EXPECT_EQ(land.getTileSet(5), Box{});
  EXPECT_EQ(map.getTilesetInfo(5).rect, Box{});
}

TEST_F(TiledMapTest, EachLayerDrawsOnAStageOfItsOwn) {
  TiledMap map = TiledMap::newWithData(rig.engine, rig.store("maps/land.json", mapData().dump()));
  int tiles = 0;
  std::vector<std::string> heard;
  // The handler gets null for a tile without properties, hence the check before the first name is
  // read.
  const auto& stages = map.toStage(rig.host.display(), {}, [&](int column, int row, const Node&, const Properties* p) {
    ++tiles;
    if (p) heard.push_back(std::to_string(column) + "," + std::to_string(row) + " " + p->begin()->first);
  });
  ASSERT_EQ(stages.size(), 3);
  rig.tick();
  EXPECT_FALSE(base::Disk().replace(support::buildDir() / "tiled_map.png", rig.host.screenshot().encodePng()));

  EXPECT_EQ(at(1, 2), kTiles[0]) << "grass";
  EXPECT_EQ(at(6, 4), kTiles[1]) << "the river";
  EXPECT_EQ(at(3, 3), kTiles[2]) << "the path";
  EXPECT_EQ(at(5, 3), kTiles[2]) << "the hidden layer's stone does not show";
  EXPECT_EQ(at(8, 5), kTiles[0]) << "an unknown id draws nothing";
  // The wall's red is 150 and the grass's 86, so half of each gives 118; the 1 allows for
  // rounding.
  EXPECT_NEAR(at(2, 2).r, (kTiles[4].r + kTiles[0].r) / 2, 1) << "a wall at half opacity over grass";
  EXPECT_EQ(tiles, 3 * 40) << "the handler sees every tile, also those of the hidden layer";
  // Only ids 6 and 9 carry properties. The ground layer is walked first, so the river's five cells
  // come before the wall.
  EXPECT_THAT(heard, ElementsAre("6,1 water", "6,2 water", "6,3 water", "6,4 water", "6,5 water", "2,2 solid"));

  // The first set of stages goes away before the map is drawn again, so that the next picture
  // shows only the second set.
  for (const Stage& stage : stages) stage.remove();
  map.showMapTag = true;
  map.toStage(rig.host.display());
  rig.tick();
  EXPECT_EQ(at(5, 3), kTiles[3]) << "with the tags shown";
}

}  // namespace
}  // namespace kivo::tiled
