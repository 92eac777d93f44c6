#include "game/screens/legacy/pack_grid.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/screens/legacy/level_list.h"
#include "game/shell/screen_mode.h"

namespace rozu {
namespace {

constexpr int kButtons = 6;
constexpr base::Seconds kFadeTime = 0.5;

}  // namespace

PackGrid::PackGrid(Client& client, base::Agent agent, routes::ChallengePacks route)
    : client_(client), agent_(std::move(agent)), route_(route), layout_(client.ui.load("mode_challengein", agent_)) {
  const ScreenMode& mode = client_.screenMode;
  layout_.node("img_main").setScale(std::max(mode.stretch().x, mode.stretch().y));
  shiftToEdges(layout_, {mode.widthModify, 0}, {{"bt_back", -1.2}});
  shiftToEdges(layout_, {0, mode.heightModify}, {{"layer_header", -1}});
  layout_.write("txt_pack", fmt::format("PACK {}", route_.packageid), "mid");
  for (int level = 1; level <= kButtons; ++level) {
    layout_.write(fmt::format("txt_level{}", level), std::to_string(level), "mid");
    layout_.on(fmt::format("bt_level{}", level), [this, level] { play(level); });
  }
  layout_.on("bt_back", [this] { client_.navigator.load(routes::ChallengeList{}); });
  layout_.stage().lock();
  kivo::transition::change(agent_, layout_.root(), kFadeTime, &kivo::Node::setBrightness, 0, 1,
                           [this] { layout_.stage().unlock(); });
}

/// The level goes with its place in the list, as from the list itself.
void PackGrid::play(int levelid) {
  const std::optional<ChallengePlace> place = ChallengeLevels(client_.engine.files()).find(route_.packageid, levelid);
  if (!place) return;
  client_.navigator.load(routes::StagedChallenge{
      .packageid = place->packageid, .levelid = place->levelid, .id = place->id, .listindex = place->listindex});
}

}  // namespace rozu
