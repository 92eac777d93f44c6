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

namespace rozu {
namespace {

constexpr double kChapterHeight = 122;
constexpr double kLevelHeight = 107;
constexpr double kDetailsHeight = 128;
constexpr double kFirstRowY = -20;
constexpr double kFootRoom = 3;
constexpr base::Seconds kMoveTime = 0.1;
constexpr double kOpenBrightness = 0.9;
constexpr double kDescribeWidth = 560;

// As in the lesson list: the list hangs from the stage's bottom edge.
constexpr double kLeastScroll = 535;
constexpr double kFloor = -238;
constexpr double kCeiling = -550;
constexpr double kHeaderEdge = -560;
constexpr double kThumbTravel = 440;

constexpr std::string_view kStart = "btf_midbt28green__START";

}  // namespace

ChallengeListScreen::ChallengeListScreen(Client& client, base::Agent agent, routes::ChallengeList /*route*/)
    : client_(client),
      agent_(std::move(agent)),
      levels_(client.engine.files()),
      brightness_(lockedBrightness(client.engine.files())),
      layout_(client.ui.load("class_challengemain", agent_)) {
  const ScreenMode& mode = client_.screenMode;
  layout_.node("img_main").setScale(std::max(mode.stretch().x, mode.stretch().y));
  shiftToEdges(layout_, {mode.widthModify, 0}, {{"bt_back", -1.2}, {"layer_energy", 1.2}, {"layer_slip", 0.6}});
  shiftToEdges(layout_, {0, mode.heightModify}, {{"layer_header", -1}, {"layer_list", -1}});
  setTouch(false);
  hearts_.emplace(client_, agent_, layout_);

  const kivo::Node list = layout_.node("layer_level");
  moveLayer_.emplace(agent_,
                     MoveLayerArgs{kChapterHeight, kLevelHeight, kDetailsHeight, kMoveTime, kFloor, kCeiling, list});
  const kivo::Box window{0, kHeaderEdge, ScreenMode::Width, 2 * mode.heightModify - kHeaderEdge};
  layout_.node("layer_list").addClip(window);
  layout_["layer_list"].touchNode().withScissor(kivo::hit::Rect{window});
  buildRows();
  agent_.onFrame([this](base::Seconds, base::Seconds) { placeThumb(); });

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
  rows_.reserve(levels_.rows().size());
  double y = kFirstRowY;
  int chapter = 0;
  for (int index = 0; const ChallengeRow& line : levels_.rows()) {
    if (line.isLevel()) {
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
      moveLayer_->addRow(
          rowAt(index).layout,
          static_cast<std::size_t>(
              std::ranges::count_if(rows_, [index](const Row& row) { return row.chapter == index; }) - 1));
    } else {
      moveLayer_->addRow(rowAt(index).layout);
    }
    ++index;
  }
  settle();
}

void ChallengeListScreen::addChapter(int listindex, double y) {
  const kivo::Layout row = client_.ui.load("class_challengetitle", layout_.node("layer_level"), agent_);
  row.node(kRowBody).setY(y);
  rows_.push_back({row, listindex, listindex, false});
  row.write("txt_titlename_on", levels_.row(listindex)->txt_title, "left22white");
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
  row.on("bt_off", [this] { closeLevel(); });
  row.on(kStart, [this, listindex] { start(rowAt(listindex)); });
}

void ChallengeListScreen::fetchStates() {
  client_.network.challenge.get_list(agent_.guard([this](const protocol::ChallengeStatesReply& reply) {
    if (reply.err) return;
    states_ = reply.challenge;
    for (Row& row : rows_) {
      if (levels_.row(row.listindex)->isLevel()) mark(row);
    }
  }));
}

/// `lockLevelbyID`.
void ChallengeListScreen::mark(Row& row) const {
  const ChallengeRow& line = *levels_.row(row.listindex);
  if (line.id == 0) return;
  const kivo::Layout& layout = row.layout;
  const auto state = states_.find(line.id);
  row.locked = state == states_.end();
  for (const auto& [symbol, brightness] : brightness_) layout.node(symbol).setBrightness(row.locked ? brightness : 1);
  layout.show("img_lock", row.locked);
  layout.show("img_star_bg", !row.locked);
  layout.show("img_star_on", !row.locked && state->second == kLevelCleared);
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
  layout_.registerSelectors({{"btt_back", [this] { leave(); }}, {"bt_goshop", [this] { openShop(); }}});
  scrollAgent_ = agent_.child();
  scroll_ =
      &client_.ui.scrollCatcher(scrollAgent_, kivo::ScrollArgs::moving(layout_.node("layer_level"), kivo::Axis::Y,
                                                                       kLeastScroll, maxValue_, kivo::kLongListFeel));
  setTouch(true);
  reopenPosition();
  client_.backdrop.removeBG();
}

void ChallengeListScreen::reopenPosition() {
  const ListPosition position = client_.modeState.challengePos;
  if (!position.titleid || !levels_.row(*position.titleid) || levels_.row(*position.titleid)->isLevel()) return;
  openChapter(rowAt(*position.titleid), [this, position] {
    const ChallengeRow* level = position.levelid ? levels_.row(*position.levelid) : nullptr;
    if (level != nullptr && level->isLevel()) openLevel(rowAt(*position.levelid));
    if (position.height) layout_.node("layer_level").setY(*position.height);
  });
}

// The accordion

void ChallengeListScreen::openChapter(Row& row, std::function<void()> then) {
  const std::size_t id = indexOf(row);
  if (moveLayer_->moving() || moveLayer_->isOn(id)) return;
  moveLayer_->updateTitle(id, MoveLayer::Fold::Open, [this, &row, then = std::move(then)] {
    remember(row, false);
    settle();
    if (then) then();
  });
  settle();
}

void ChallengeListScreen::closeChapter(Row& row) {
  if (moveLayer_->moving()) return;
  moveLayer_->updateTitle(indexOf(row), MoveLayer::Fold::Close, [this, &row] {
    settle();
    remember(row, false);
  });
}

void ChallengeListScreen::openLevel(Row& row) {
  if (moveLayer_->moving() || row.locked) return;
  const ChallengeRow& line = *levels_.row(row.listindex);
  if (!(states_.contains(line.id) && states_.at(line.id) == kLevelCleared)) row.layout.hide("img_tip");
  moveLayer_->updateLevel(indexOf(row), [this, &row] {
    settle();
    remember(row, true);
  });
}

void ChallengeListScreen::closeLevel() {
  if (!moveLayer_->moving()) moveLayer_->updateLevel([this] { settle(); });
}

void ChallengeListScreen::remember(const Row& row, bool level) {
  ListPosition& position = client_.modeState.challengePos;
  position.titleid = row.chapter;
  position.levelid = level ? std::optional(row.listindex) : std::nullopt;
  position.height = static_cast<float>(layout_.node("layer_level").y());
}

void ChallengeListScreen::settle() {
  maxValue_ = kFirstRowY + kFootRoom + (moveLayer_->currentLevel() ? kDetailsHeight : 0);
  for (const Row& row : rows_) {
    if (row.chapter != row.listindex) continue;
    const std::size_t id = indexOf(row);
    maxValue_ += kChapterHeight + (moveLayer_->isOn(id) ? kLevelHeight * moveLayer_->level_num(id) : 0);
  }
  if (scroll_ != nullptr) scroll_->setMaxValue(maxValue_);
  const kivo::Node list = layout_.node("layer_level");
  if (-list.y() > maxValue_) kivo::transition::moveTo(agent_, list, kMoveTime, {list.x(), -maxValue_});
}

void ChallengeListScreen::placeThumb() const {
  const double share =
      std::clamp((-layout_.node("layer_level").y() - kLeastScroll) / (maxValue_ - kLeastScroll), 0.0, 1.0);
  layout_.node("img_slip").setY((share - 0.5) * kThumbTravel);
}

// START, the shop and BACK

void ChallengeListScreen::start(Row& row) {
  if (row.locked) return;
  setTouch(false);
  const auto answered = agent_.guard([this, &row](bool granted, std::optional<int> slot) {
    if (!granted) {
      const auto usable = [this] { setTouch(true); };
      return offerEnergy(
          client_, agent_,
          [this, &row] {
            setTouch(true);
            start(row);
          },
          usable);
    }
    client_.userinfo.challenge_state.insert(row.listindex);
    hearts_->fly(slot, row.layout.node(kStart), [this, &row] {
      agent_.setTimeout(0, [this, &row] {
        remember(row, true);
        const ChallengePlace place = levels_.placeOf(row.listindex);
        client_.navigator.load(routes::StagedChallenge{
            .packageid = place.packageid, .levelid = place.levelid, .id = place.id, .listindex = place.listindex});
      });
    });
  });
  // The server has spent the point by the time it answers, so the record follows even if this screen has gone.
  client_.network.challenge.askEnergy([&userinfo = client_.userinfo, answered](const protocol::Reply& reply) {
    answered(reply.ok, reply.ok ? spendEnergy(userinfo) : std::nullopt);
  });
}

void ChallengeListScreen::openShop() {
  setTouch(false);
  client_.navigator.open(agent_, routes::EnergyShop{.onClose = [this](bool) {
                           setTouch(true);
                           client_.network.updateInfoEvent();
                         }});
}

void ChallengeListScreen::leave() {
  client_.sounds.playSound("pool_ingame_swoosh");
  client_.backdrop.addBG();
  setTouch(false);
  layout_.play("data/action/mode_ins_leave", "down", {{"layer", "layer_movebg"}}, [this] {
    agent_.pause();
    client_.navigator.load(routes::Lobby{});
  });
}

void ChallengeListScreen::setTouch(bool on) const { layout_.stage().setTouchEnabled(on); }

}  // namespace rozu
