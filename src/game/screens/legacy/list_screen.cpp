/*
 * Shows the level list as an accordion of chapters and levels and starts the chosen level. The
 * constructor builds one row per list line, then asks the server for level states and plays the
 * entrance; touch stays off until onEntered(). Chapter and level moves go through the shared
 * MoveLayer, which takes one at a time, and their ends are saved in modeState so that the next
 * visit can reopen the same place. START asks the server for energy, flies a heart to the button
 * and loads the level.
 */
#include "game/screens/legacy/list_screen.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/net/network.h"
#include "game/screens/legacy/show_tip.h"
#include "game/shell/mode_state.h"
#include "game/shell/move_layers.h"
#include "game/shell/routes/lobby.h"
#include "game/shell/routes/shop.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"
#include "game/table/rules/legacy_levels.h"
#include "game/table/rules/playable_level.h"

namespace rozu {
namespace {

// The step between chapter rows in buildRows() and the height given to the accordion, which must
// agree.
constexpr double kChapterHeight = 122;
constexpr base::Seconds kMoveTime = 0.1;
constexpr double kOpenBrightness = 0.9;
constexpr double kDescribeWidth = 560;

constexpr std::string_view kStart = "btf_midbt28green__START";

}  // namespace

ChallengeListScreen::ChallengeListScreen(Client& client, base::Agent agent, routes::ChallengeList /*route*/)
    : client_(client),
      agent_(std::move(agent)),
      levels_(client.engine.files()),
      brightness_(lockedBrightness(client.engine.files())),
      layout_(client.ui.load("class_challengemain", agent_)) {
  const ScreenMode& mode = client_.screenMode;
  // The larger of the two stretches, so the scaled picture is stretched enough along both axes.
  layout_.node("img_main").setScale(std::max(mode.stretch().x, mode.stretch().y));
  shiftToEdges(layout_, {mode.widthModify, 0}, {{"bt_back", -1.2}, {"layer_energy", 1.2}, {"layer_slip", 0.6}});
  shiftToEdges(layout_, {0, mode.heightModify}, {{"layer_header", -1}, {"layer_list", -1}});
  setTouch(false);
  hearts_.emplace(client_, agent_, layout_);
  accordion_.emplace(client_.ui, layout_, mode, kChapterHeight, kMoveTime);
  buildRows();

  agent_.setTimeout(0, [this] {
    fetchStates();
    agent_.setTimeout(0, [this] {
      client_.sounds.playSound("pool_ingame_swoosh");
      layout_.play("data/action/mode_ins_leave", "up", {{"layer", "layer_movebg"}}, [this] { onEntered(); });
    });
  });
}

// The rows

void ChallengeListScreen::buildRows() {
  // Each line pushes exactly one row, so rowAt(i) matches list line i. Later callbacks hold
  // references to rows, so rows_ must not grow after this method.
  rows_.reserve(levels_.rows().size());
  double y = AccordionList::kFirstRowY;
  int chapter = 0;
  for (int index = 0; const ChallengeRow& line : levels_.rows()) {
    if (line.isLevel()) {
      // addLevel() reads the position of its chapter's row, so the chapter has to come earlier in
      // the list.
      addLevel(index, chapter);
    } else {
      chapter = index;
      addChapter(index, y);
      y += kChapterHeight;
    }
    ++index;
  }
  for (int index = 0; const ChallengeRow& line : levels_.rows()) {
    if (!line.isLevel()) {
      accordion_->addChapter(
          rowAt(index).layout,
          static_cast<std::size_t>(
              std::ranges::count_if(rows_, [index](const Row& row) { return row.chapter == index; }) - 1));
    } else {
      accordion_->addLevel(rowAt(index).layout);
    }
    ++index;
  }
  accordion_->settle();
}

void ChallengeListScreen::addChapter(int listindex, double y) {
  const kivo::Layout row = client_.ui.load("class_challengetitle", layout_.node("layer_level"), agent_);
  row.node(kRowBody).setY(y);
  rows_.push_back({row, listindex, listindex, false});
  row.write("txt_titlename_on", levels_.row(listindex)->txt_title, "left22white");
  // The icon counts packs from 0 and the cup from 1: pack 2 shows ui_challengelevel_icon2.png and
  // img_cup3bg.
  const int pack = levels_.packOf(listindex);
  row.node("img_chapter").changeAction(fmt::format("ui_challengelevel_icon{}.png", pack));
  row.show(fmt::format("img_cup{}bg", pack + 1));
  row.node("layer_on").setBrightness(kOpenBrightness);
  for (const char* selector : {"bt_on", "bt_off"}) {
    row.on(selector, [this] { client_.sounds.playSound("pool_select_title"); });
  }
  row.on("bt_on", [this, listindex] { openChapter(rowAt(listindex)); });
  row.on("bt_off", [this, listindex] { closeChapter(rowAt(listindex)); });
}

// A level row starts hidden at its chapter's height and one step behind in z. It also starts
// locked, and mark() keeps it so while states_ is still empty.
void ChallengeListScreen::addLevel(int listindex, int chapter) {
  const kivo::Layout row = client_.ui.load("class_challengelevel", layout_.node("layer_level"), agent_);
  row.root().setZ(-1);
  row.node(kRowBody).setY(rowAt(chapter).layout.node(kRowBody).y());
  rows_.push_back({row, listindex, chapter, true});
  const ChallengeRow& line = *levels_.row(listindex);
  row.write("txt_levelname_on", line.txt_levelname, "left22white");
  row.node("img_icon_on").changeAction(line.img_icon);
  row.node("img_number_on").changeAction(line.img_number);
  row.write("txt_describe", line.txt_describe, "mid").wrap(kDescribeWidth);
  row.hide("img_tip");
  row.hide(kRowBody);
  mark(rowAt(listindex));

  row.on("bt_on", [this, listindex] { openLevel(rowAt(listindex)); });
  row.on("bt_off", [this, listindex] { closeLevel(rowAt(listindex)); });
  row.on(kStart, [this, listindex] { start(rowAt(listindex)); });
}

void ChallengeListScreen::fetchStates() {
  client_.network.challenge.get_list(agent_.guard([this](const protocol::ChallengeStatesReply& reply) {
    // On an error the states stay as they were, so on a first fetch the levels remain locked.
    if (reply.err) return;
    states_ = reply.challenge;
    for (Row& row : rows_) {
      if (levels_.row(row.listindex)->isLevel()) mark(row);
    }
  }));
}

/// `lockLevelbyID`.
void ChallengeListScreen::mark(Row& row) const {
  // Locked, cleared, started and new are tested in that order. A level without a state is locked,
  // state 1 shows the cleaned tip, and state 0 shows the new tip unless the level was started
  // before, when there is none. An id of 0 leaves the row as it was built.
  const ChallengeRow& line = *levels_.row(row.listindex);
  if (line.id == 0) return;
  const kivo::Layout& layout = row.layout;
  const auto state = states_.find(line.id);
  row.locked = state == states_.end();
  // An unlocked row goes back to 1, since the same nodes were dimmed while it waited for the
  // server's states.
  for (const auto& [symbol, brightness] : brightness_) layout.node(symbol).setBrightness(row.locked ? brightness : 1);
  layout.show("img_lock", row.locked);
  layout.show("img_star_bg", !row.locked);
  // The test for a lock must come first: a locked row has no state to read.
  layout.show("img_star_on", !row.locked && state->second == kLevelCleared);
  // Started levels are kept by list index, while states_ goes by level id.
  const bool started = client_.userinfo.challenge_state.contains(row.listindex);
  const char* mark = row.locked                       ? "ui_mail_locked.png"
                     : state->second == kLevelCleared ? "ui_mail_cleaned.png"
                     : started                        ? nullptr
                                                      : "ui_mail_new.png";
  layout.show("img_tip", mark != nullptr);
  if (mark != nullptr) layout.node("img_tip").changeAction(mark);
}

// Entering

void ChallengeListScreen::onEntered() {
  // The buttons are bound only now, so BACK and the shop cannot cut into the entrance.
  layout_.registerSelectors({{"btt_back", [this] { leave(); }}, {"bt_goshop", [this] { openShop(); }}});
  accordion_->startScrolling();
  setTouch(true);
  reopenPosition();
  client_.backdrop.removeBG();
}

void ChallengeListScreen::reopenPosition() {
  // Has to be a copy: when the chapter has opened, remember() overwrites the saved height before
  // the continuation below runs.
  const ListPosition position = client_.modeState.challengePos;
  if (!position.titleid || !levels_.row(*position.titleid) || levels_.row(*position.titleid)->isLevel()) return;
  openChapter(rowAt(*position.titleid), [this, position] {
    // A row stays remembered while other chapters open and close, but it opens only with its own.
    const ChallengeRow* level = position.levelid ? levels_.row(*position.levelid) : nullptr;
    if (level != nullptr && level->isLevel() && rowAt(*position.levelid).chapter == *position.titleid) {
      openLevel(rowAt(*position.levelid));
    }
    if (position.height) layout_.node("layer_level").setY(*position.height);
  });
}

// The accordion

void ChallengeListScreen::openChapter(Row& row, std::function<void()> then) {
  const std::size_t id = indexOf(row);
  if (moveLayer().moving() || moveLayer().isOn(id)) return;
  moveLayer().updateTitle(id, MoveLayer::Fold::Open, [this, &row, then = std::move(then)] {
    remember(row, false);
    accordion_->settle();
    if (then) then();
  });
  accordion_->settle();
}

// Closing records the chapter too, so reopenPosition() will open it on the next visit.
void ChallengeListScreen::closeChapter(Row& row) {
  if (moveLayer().moving()) return;
  moveLayer().updateTitle(indexOf(row), MoveLayer::Fold::Close, [this, &row] {
    accordion_->settle();
    remember(row, false);
  });
}

void ChallengeListScreen::openLevel(Row& row) {
  if (moveLayer().moving() || row.locked) return;
  const ChallengeRow& line = *levels_.row(row.listindex);
  // Opening a level takes its new tip away, but the cleaned mark stays.
  if (!(states_.contains(line.id) && states_.at(line.id) == kLevelCleared)) row.layout.hide("img_tip");
  moveLayer().updateLevel(indexOf(row), [this, &row] {
    accordion_->settle();
    remember(row, true);
  });
}

void ChallengeListScreen::closeLevel(const Row& row) {
  if (moveLayer().moving()) return;
  moveLayer().updateLevel([this, &row] {
    accordion_->settle();
    remember(row, true);
  });
}

// Without `level` the last level row stays remembered, even if it belongs to another chapter;
// reopenPosition() checks for that.
void ChallengeListScreen::remember(const Row& row, bool level) {
  ListPosition& position = client_.modeState.challengePos;
  position.titleid = row.chapter;
  if (level) position.levelid = row.listindex;
  position.height = static_cast<float>(layout_.node("layer_level").y());
}

// START, the shop and BACK

void ChallengeListScreen::start(Row& row) {
  if (row.locked) return;
  const ChallengePlace place = levels_.placeOf(row.listindex);
  // Loaded here only to be checked, before any energy is asked for; the route passes on just the
  // ids and the list index.
  const auto level = loadLegacyLevel(client_.engine.files(), place.packageid, place.levelid, client_.random);
  if (!isPlayable(client_, level)) return;
  setTouch(false);
  // An empty heart means that the server refused the point. The player is then offered energy, and
  // either START is tried again or the list just becomes usable.
  const auto answered = agent_.guard([this, &row](const std::optional<HeartStart>& heart) {
    if (!heart) {
      const auto usable = [this] { setTouch(true); };
      return offerEnergy(
          client_, agent_,
          [this, &row] {
            // Touch comes back before the retry because start() may return early, and it turns
            // touch off itself once it goes ahead.
            setTouch(true);
            start(row);
          },
          usable);
    }
    // Marks the level as started, so mark() no longer gives it the new tip.
    client_.userinfo.challenge_state.insert(row.listindex);
    // The place is saved and the level loaded only when the heart has landed. Touch stays off
    // until then, so START cannot be pressed twice.
    hearts_->fly(*heart, row.layout.node(kStart), [this, &row] {
      remember(row, true);
      const ChallengePlace place = levels_.placeOf(row.listindex);
      client_.navigator.load(routes::StagedChallenge{
          .packageid = place.packageid, .levelid = place.levelid, .id = place.id, .listindex = place.listindex});
    });
  });
  // The server has spent the point by the time it answers, so the record follows even if this screen has gone.
  client_.network.challenge.askEnergy([&userinfo = client_.userinfo, answered](const protocol::Reply& reply) {
    // The point is taken from the record only on an ok reply; any other reply leads to the energy
    // offer.
    answered(reply.ok ? std::optional(spendEnergy(userinfo)) : std::nullopt);
  });
}

void ChallengeListScreen::openShop() {
  setTouch(false);
  // The player's info is refreshed however the shop was closed, as the flag it passes is ignored.
  client_.navigator.open(agent_, routes::EnergyShop{.onClose = [this](bool) {
                           setTouch(true);
                           client_.network.updateInfoEvent();
                         }});
}

void ChallengeListScreen::leave() {
  client_.sounds.playSound("pool_ingame_swoosh");
  // Puts back the backdrop that onEntered() removed, before the list slides out.
  client_.backdrop.addBG();
  setTouch(false);
  layout_.play("data/action/mode_ins_leave", "down", {{"layer", "layer_movebg"}}, [this] {
    agent_.pause();
    client_.navigator.load(routes::Lobby{});
  });
}

void ChallengeListScreen::setTouch(bool on) const { layout_.stage().setTouchEnabled(on); }

}  // namespace rozu
