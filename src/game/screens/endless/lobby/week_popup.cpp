/*
 * Shows a popup with four fixed rows, slides it in, and on YES slides it out, removes its agent
 * and calls the route's onClose if there is one. Touch is locked from the start of each slide, and
 * released here only after the slide in.
 */
#include "game/screens/endless/lobby/week_popup.h"

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/screens/endless/lobby/ranking_list.h"
#include "game/shell/sounds.h"

namespace rozu {

WeekPopup::WeekPopup(Client& client, base::Agent agent, routes::EndlessWeek route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      layout_(client.ui.load("mode_endlessweek", agent_)) {
  // The place picks the parent node layer_row1 to layer_row4, and moves on only in showPlace, the
  // last use in each turn.
  for (int place = 1; const char* name : {"Dudodi", "Raduzu", "Rozu", "Trevlo"}) {
    const kivo::Layout row =
        client_.ui.load("class_endlessweeklevel", layout_.node(fmt::format("layer_row{}", place)), agent_);
    row.write("txt_name", name, "mid");
    row.write("txt_level", "60", "mid24black");
    row.write("txt_score", "0", "mid24yellow5");
    showPlace(row, place++, "mid32gray");
  }

  layout_.on("btf_midbt28yellow__YES", [this] {
    slide("down", [this] {
      agent_.remove();
      if (route_.onClose) route_.onClose();
    });
  });
  slide("up", [this] { layout_.stage().unlock(); });
}

void WeekPopup::slide(std::string_view action, std::function<void()> then) const {
  layout_.stage().lock();
  client_.sounds.playSound("pool_ingame_swoosh");
  layout_.play("data/action/menu", action, {{"mask", "layer_mask"}, {"layer", "layer_bg"}}, std::move(then));
}

}  // namespace rozu
