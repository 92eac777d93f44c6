/*
 * Fills six numbered card slots with a pack's levels and turns a tap on one into navigation. The
 * constructor dresses the heading and the cards from the local level table, locks the stage for
 * the fade-in and asks the network for the level states. Until that reply comes the cards keep the
 * look their layout gave them; `mark` then sets shade, lock and star. Dressing, marking and
 * playing share one lookup by pack id and card number, so they agree on which level a card stands
 * for.
 */
#include "game/screens/legacy/pack_grid.h"

#include <algorithm>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/net/network.h"
#include "game/shell/screen_mode.h"
#include "game/table/rules/legacy_levels.h"
#include "game/table/rules/playable_level.h"

namespace rozu {
namespace {

constexpr int kCards = 6;
constexpr base::Seconds kFadeTime = 0.5;
/// Between the chapter's picture and its title.
constexpr double kChapterGap = 12;
constexpr double kNameWidth = 240;

/// A card's symbol and the list row's symbol whose locked brightness it takes.
struct Dimmed {
  // `cardSymbol` appends the card number to this name, while the row's name is used as it stands,
  // as a key into the brightness map.
  const char* card;
  const char* row;
};
constexpr std::array kDimmed = {Dimmed{"img_icon", "img_icon_on"}, Dimmed{"img_number", "img_number_on"},
                                Dimmed{"txt_levelname", "txt_levelname_on"}};

std::string cardSymbol(std::string_view name, int card) { return fmt::format("{}{}", name, card); }

}  // namespace

PackGrid::PackGrid(Client& client, base::Agent agent, routes::ChallengePacks route)
    : client_(client),
      agent_(std::move(agent)),
      route_(route),
      levels_(client.engine.files()),
      lockedBrightness_(lockedBrightness(client.engine.files())),
      layout_(client.ui.load("mode_challengein", agent_)) {
  const ScreenMode& mode = client_.screenMode;
  // The larger of the two stretches is used for the whole picture: with 1.0 across and 1.2 down it
  // is scaled by 1.2, so it overflows sideways rather than falling short in height.
  layout_.node("img_main").setScale(std::max(mode.stretch().x, mode.stretch().y));
  shiftToEdges(layout_, {mode.widthModify, 0}, {{"bt_back", -1.2}});
  shiftToEdges(layout_, {0, mode.heightModify}, {{"layer_header", -1}});
  dressChapter();
  dressCards();
  layout_.on("bt_back", [this] { client_.navigator.load(routes::ChallengeList{}); });
  layout_.stage().lock();
  // The fade's end is what unlocks the stage, so taps wait until the screen has reached full
  // brightness.
  kivo::transition::change(agent_, layout_.root(), kFadeTime, &kivo::Node::setBrightness, 0, 1,
                           [this] { layout_.stage().unlock(); });
  fetchStates();
}

/// The pack's picture and title from its chapter row, centred together.
void PackGrid::dressChapter() const {
  const auto& rows = levels_.rows();
  const auto chapter = std::ranges::find_if(rows, [this](const ChallengeRow& row) {
    return !row.isLevel() && row.packageid == std::to_string(route_.packageid);
  });
  // A pack without a chapter row still gets a heading: pack 7 reads "PACK 7".
  const std::string title = chapter == rows.end() ? fmt::format("PACK {}", route_.packageid) : chapter->txt_title;
  const kivo::Node icon = layout_.node("img_chapter");
  icon.changeAction(fmt::format("ui_challengelevel_icon{}.png", route_.packageid));
  const kivo::FreeText text = layout_.write("txt_pack", title, "left22white");
  const double iconWidth = icon.size().width * icon.scale().x;
  // With a picture 60 wide and a title 100 wide the group is 172 wide and starts at -86. The
  // picture's centre then goes to -56 and the title starts at -14, ending at 86.
  const double left = -(iconWidth + kChapterGap + text.shownSize().width) / 2;
  icon.setX(left + iconWidth / 2);
  text.setX(left + iconWidth + kChapterGap);
}

void PackGrid::dressCards() {
  for (int card = 1; card <= kCards; ++card) {
    const std::optional<ChallengePlace> place = levels_.find(route_.packageid, card);
    layout_.show(cardSymbol("layer_level", card), place.has_value());
    // A slot without a level stays hidden and gets no handler.
    if (!place) continue;
    const ChallengeRow& row = *levels_.row(place->listindex);
    layout_.node(cardSymbol("img_icon", card)).changeAction(row.img_icon);
    layout_.node(cardSymbol("img_number", card)).changeAction(row.img_number);
    layout_.write(cardSymbol("txt_levelname", card), row.txt_levelname, "mid22white").fit(kNameWidth);
    layout_.on(cardSymbol("bt_level", card), [this, card] { play(card); });
  }
}

void PackGrid::fetchStates() {
  client_.network.challenge.get_list(agent_.guard([this](const protocol::ChallengeStatesReply& reply) {
    // After an error no card is marked, so none is shown as locked or starred on the strength of a
    // failed reply.
    if (reply.err) return;
    for (int card = 1; card <= kCards; ++card) {
      const std::optional<ChallengePlace> place = levels_.find(route_.packageid, card);
      if (!place || place->id == 0) continue;
      const auto state = reply.challenge.find(place->id);
      // A level that the reply does not mention counts as locked.
      mark(card, state == reply.challenge.end() ? -1 : state->second);
    }
  }));
}

/// `state` as in the server's level states, or -1 for a locked level.
void PackGrid::mark(int card, int state) const {
  const bool locked = state < 0;
  for (const Dimmed& dimmed : kDimmed) {
    const auto brightness = lockedBrightness_.find(dimmed.row);
    // A symbol without an entry in the map stays at full brightness even when locked. Unlocked
    // cards are written too, so a card marked again loses its former shade.
    const double shade = locked && brightness != lockedBrightness_.end() ? brightness->second : 1;
    layout_.node(cardSymbol(dimmed.card, card)).setBrightness(shade);
  }
  layout_.show(cardSymbol("img_lock", card), locked);
  layout_.show(cardSymbol("img_star_bg", card), !locked);
  layout_.show(cardSymbol("img_star_on", card), state == kLevelCleared);
}

/// The level goes with its place in the list, as from the list itself.
void PackGrid::play(int levelid) {
  const std::optional<ChallengePlace> place = levels_.find(route_.packageid, levelid);
  // The order of the two tests matters: `place` may be empty and is only read once the first test
  // has passed. An unplayable level leaves the tap without effect.
  if (!place ||
      !isPlayable(client_, loadLegacyLevel(client_.engine.files(), place->packageid, place->levelid, client_.random))) {
    return;
  }
  client_.navigator.load(routes::StagedChallenge{
      .packageid = place->packageid, .levelid = place->levelid, .id = place->id, .listindex = place->listindex});
}

}  // namespace rozu
