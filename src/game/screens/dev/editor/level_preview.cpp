/*
 * Lays the level files out as a scrolling grid of scaled-down tables and opens one on a double
 * tap. The constructor reads the files once; the thumbnails' callbacks and armed_ then refer to
 * elements of files_, so that vector must stay unchanged.
 */
#include "game/screens/dev/editor/level_preview.h"

#include <algorithm>

#include "engine/framework/engine.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/shell/debug_switches.h"
#include "game/table/balls/ball.h"

namespace rozu {
namespace {

constexpr base::Seconds kDoubleTapTime = 0.25;
constexpr kivo::ScrollFeel kFeel{.friction = 1000, .maxVelocity = 1500};
constexpr double kMissingBrightness = 0.35;

}  // namespace

LevelPreview::LevelPreview(Client& client, base::Agent agent, routes::LevelPreview /*route*/)
    : client_(client), agent_(std::move(agent)), files_(buildlevellist(client.engine.files())) {
  const kivo::Layout page = client_.ui.load("levelpreview", agent_);
  page.show("layer_empty", files_.empty());

  // The number of columns, and also of rows that fit the stage, so it must be above zero.
  const int ratio = client_.debugcfg.levelPreviewRatio;
  const kivo::Size cell{kStageWidth / ratio, kStageHeight / ratio};
  const kivo::Node list = page.node("layer_list");
  int rows = 0;
  for (int index = 0; const LevelFile& file : files_) {
    const int column = index % ratio;
    // Counts from 1, so after the loop it is the number of rows. With ratio 4, index 5 gives
    // column 1 and row 2, centred at 1.5 cells both ways.
    rows = index++ / ratio + 1;
    addThumbnail(
        list.newNode().setScale(1.0 / ratio).setPosition((column + 0.5) * cell.width, (rows - 0.5) * cell.height),
        file);
  }
  // Just the rows that don't fit can be scrolled: 6 rows at ratio 4 give two cell heights, and 4
  // or fewer give none.
  const double range = std::max(0, rows - ratio) * cell.height;
  client_.ui.scrollCatcher(agent_, kivo::ScrollArgs::moving(list, kivo::Axis::Y, 0, range, kFeel));
}

void LevelPreview::addThumbnail(const kivo::Node& place, const LevelFile& file) {
  const kivo::Layout thumbnail = client_.ui.load("class_levelthumbnail", place, agent_);
  thumbnail.write("txt_title", file.level ? file.title : file.title + ":not exist", "mid26white");
  thumbnail.on("NA_open", [this, &file] { tapped(file); });
  const kivo::Node table = thumbnail.node("layer_table");
  if (!file.level) {
    table.setBrightness(kMissingBrightness);
    return;
  }
  for (int number = 0; const physics::Point spot : file.level->layout()) {
    const TablePoint onTable = physics2table(spot);
    // A ball at the height of its parking spot counts as parked and is not drawn. The number still
    // goes up, so it keeps matching the ball.
    if (onTable.y != parkedSpot(number).y) {
      Ball(client_.engine, table, ballMapUri(number)).node().setPosition(table2kivolocal(onTable));
    }
    ++number;
  }
}

void LevelPreview::tapped(const LevelFile& file) {
  if (armed_ == &file && file.level) return client_.navigator.load(routes::LevelEditor{file.level});
  armed_ = &file;
  // Storing the new timer drops the one before, so an earlier tap's timer can't disarm a thumbnail
  // tapped just after it.
  disarm_ = agent_.setTimeout(kDoubleTapTime, [this] { armed_ = nullptr; });
}

}  // namespace rozu
