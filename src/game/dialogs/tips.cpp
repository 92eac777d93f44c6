/*
 * Plays tips on tracks that run side by side. `show` looks up the id's row and queues it on the
 * track that the row names. An idle track goes through `start`, which builds the banner if needed
 * and sees that its stage is on the display, and then `play`. When the action ends, `finish` runs
 * the callbacks and plays the next tip, or takes the stage off once no track plays. A playing tip
 * stays at the front of its queue until `finish` pops it.
 */
#include "game/dialogs/tips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/framework/engine.h"
#include "engine/framework/text/text_styles.h"
#include "engine/host/display.h"
#include "engine/ui/ui.h"
#include "game/dialogs/pack_picture.h"
#include "game/shell/configurations.h"
#include "game/shell/data_file.h"
#include "game/shell/record.h"
#include "game/shell/screen_mode.h"

namespace rozu {
namespace {

constexpr int kAchievementTrack = 5;
constexpr double kAchievementNameScale = 0.8;
constexpr double kRightHandShift = -500;
constexpr double kSideShare = 0.4;
/// How far apart the places lie that a band tries, in screen pixels.
constexpr double kClearingStep = 4;

/// The screen's box around `local`, a box of `node`.
kivo::Box screenBox(const kivo::Node& node, const kivo::Box& local) {
  // All four corners count, as a turned node can put any of them outermost: a 4 by 2 box given a
  // quarter turn spans 2 by 4.
  const std::array corners{node.localToScreen(local.origin()), node.localToScreen({local.right(), local.y}),
                           node.localToScreen({local.x, local.bottom()}),
                           node.localToScreen({local.right(), local.bottom()})};
  const auto across = std::ranges::minmax(corners, {}, &kivo::Vec2::x);
  const auto down = std::ranges::minmax(corners, {}, &kivo::Vec2::y);
  return kivo::Box::fromEdges(across.min.x, down.min.y, across.max.x, down.max.y);
}

/// The screen's box around all that `node` and what it holds draw once shown, hidden or not.
std::optional<kivo::Box> drawnBox(const kivo::Node& node) {
  std::optional<kivo::Box> box;
  const auto add = [&box](const kivo::Box& more) {
    box = box ? kivo::Box::fromEdges(std::min(box->x, more.x), std::min(box->y, more.y),
                                     std::max(box->right(), more.right()), std::max(box->bottom(), more.bottom()))
              : more;
  };
  // What has no width or height is left out, else its bare position would stretch the box. The
  // result is empty when nothing under `node` has a size.
  if (const auto shown = node.presentation(); shown && shown->size().width > 0 && shown->size().height > 0) {
    add(screenBox(node, shown->bounds()));
  }
  for (const kivo::Node& child : node.children()) {
    if (const auto inner = drawnBox(child)) add(*inner);
  }
  return box;
}

bool overlap(const kivo::Box& a, const kivo::Box& b) {
  // Strict on each side, so boxes that only touch do not overlap: one that ends at y 10 is clear
  // of one that starts there.
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

}  // namespace

// The agent is a child of the engine's root, so tips do not end with the screen that asked for
// them. It comes from the member `environment_`, as the parameter has been moved from by then.
Tips::Tips(DialogEnvironment environment)
    : environment_(std::move(environment)), agent_(environment_.ui.engine().root().child()) {}

const std::vector<TipDefinition>& Tips::catalogue() {
  if (catalogue_.empty()) {
    // Left alone once it has rows, as queued tips hold pointers into it.
    catalogue_ = readDataFile<decltype(catalogue_)>(environment_.ui.engine().files(), "res://data/config/tip.json");
  }
  return catalogue_;
}

void Tips::show(TipId id, TipArgs args) {
  const auto& rows = catalogue();
  const auto row = std::ranges::find(rows, static_cast<int>(id), &TipDefinition::id);
  // The mode is checked because it becomes an index: 1 to 9 pick `tracks_[0]` to `tracks_[8]`,
  // while 0 or 10 counts as no row.
  if (row == rows.end() || row->mode < 1 || row->mode > kTrackCount) {
    if (args.pre) args.pre();
    if (args.callback) agent_.setTimeout(0, std::move(args.callback));
    return;
  }

  Track& track = tracks_[static_cast<std::size_t>(row->mode - 1)];
  // More than one must be queued, as the front is already playing; a repeat of that one waits as a
  // tip of its own. The achievement must match too, because one play shows one name and icon,
  // taken from the first caller.
  const bool isRepeat = track.queue.size() > 1 && track.queue.back().row == &*row &&
                        track.queue.back().callers.front().achievement_id == args.achievement_id;
  if (!isRepeat) track.queue.push_back({&*row, {}});
  track.queue.back().callers.push_back(std::move(args));
  if (track.queue.size() == 1) start(track);
}

void Tips::buildBanner() {
  banner_ = environment_.ui.load("dlg_tip_2", agent_);
  stage_ = banner_.stage();
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    Track& track = tracks_[i];
    track.player = banner_.player("data/action/tip");
    const std::string slot = fmt::format("txt_tip{}", i + 1);
    if (banner_.has(slot)) track.slot = banner_.write(slot, "", "mid18white");
  }

  const ScreenMode& mode = environment_.screenMode;
  const double handShift = environment_.record.getLOrR() == Hand::Right ? kRightHandShift : 0;
  banner_["layer_control"].move({handShift, mode.heightModify});
  banner_["layer_control1"].move({std::floor(mode.widthModify * kSideShare), -std::floor(mode.heightModify)});

  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    const std::string band = fmt::format("layer_{}", i + 1);
    // A track that lacks a slot or a band gets no holder, and `keepClearOfTexts` then leaves it
    // where it is. Homes are read only after the shifts above.
    if (!tracks_[i].slot.alive() || !banner_.has(band)) continue;
    tracks_[i].holder = banner_.node(band).parent();
    tracks_[i].home = tracks_[i].holder.position();
  }
}

void Tips::keepClearOfTexts(const Track& track, int mode) const {
  if (!track.holder.alive()) return;
  // Back home first, so that the band is measured there and the moves of earlier tips do not add
  // up.
  track.holder.setPosition(track.home);
  const std::optional<kivo::Box> band = drawnBox(banner_.node(fmt::format("layer_{}", mode)));
  if (!band) return;

  // Only what lies beneath the banner: a dialog above it hides the tip instead.
  const kivo::Display& display = environment_.ui.engine().display();
  const std::vector<kivo::Stage>& stages = display.stages();
  const auto below = std::ranges::find(stages, stage_);
  std::vector<kivo::Box> inTheWay;
  for (const kivo::VisibleText& shown : display.visibleTexts()) {
    if (std::find(stages.begin(), below, shown.node.stage()) == below) continue;
    if (const auto text = shown.node.presentation()) inTheWay.push_back(screenBox(shown.node, text->bounds()));
  }
  // Nor over another tip.
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    if (&tracks_[i] == &track || tracks_[i].queue.empty() || !tracks_[i].holder.alive()) continue;
    if (const auto other = drawnBox(banner_.node(fmt::format("layer_{}", i + 1)))) inTheWay.push_back(*other);
  }
  const kivo::Box screen = display.contentBox();
  const auto isClear = [&](double rise) {
    const kivo::Box moved = band->moved({0, rise});
    // Its own place stands, even where the screen mode cuts it; another must lie on the screen.
    return (rise == 0 || (moved.y >= screen.y && moved.bottom() <= screen.bottom())) &&
           std::ranges::none_of(inTheWay, [&](const kivo::Box& other) { return overlap(moved, other); });
  };
  // Distances go 0, 4, 8 and so on, with the smaller y tried first at each. When no place is clear
  // within the screen's height, the band stays at home.
  for (double distance = 0; distance < screen.height; distance += kClearingStep) {
    for (const double rise : {-distance, distance}) {
      if (!isClear(rise)) continue;
      const kivo::Node frame = track.holder.parent();
      // Subtracting the mapped origin leaves only the offset, in the parent's units: a rise of 8
      // under a parent drawn at double size becomes 4.
      track.holder.move(frame.screenToLocal({0, rise}) - frame.screenToLocal({0, 0}));
      return;
    }
  }
}

void Tips::start(Track& track) {
  if (!banner_.alive()) buildBanner();
  // Raised over the stages there are as the first track starts, and not again, so that no tip comes over a dialog
  // opened while the banner shows. A new screen takes it off the display; the next tip puts it back.
  const std::vector<kivo::Stage>& shown = environment_.ui.engine().display().stages();
  const bool returns = playing_ > 0 && std::ranges::find(shown, stage_) == shown.end();
  // The count stands left of `||` so that it goes up whichever side holds. A track is counted
  // once, however many tips it plays in a row.
  if (playing_++ == 0 || returns) environment_.ui.engine().display().addStage(stage_);
  // The tips still playing come back over another screen, whose texts lie elsewhere.
  for (const Track& other : tracks_) {
    if (returns && &other != &track && !other.queue.empty()) keepClearOfTexts(other, other.queue.front().row->mode);
  }
  play(track);
}

void Tips::play(Track& track) {
  const Queued& tip = track.queue.front();
  const TipDefinition& row = *tip.row;
  if (row.mode == kAchievementTrack) showAchievement(tip.callers.front().achievement_id);
  for (const TipArgs& caller : tip.callers) {
    if (caller.pre) caller.pre();
  }
  // A slot keeps the size that it was made with.
  if (row.font_word && track.slot.alive()) {
    track.slot.setText(*row.font_word, environment_.ui.engine().textStyles().freeFont("mid"));
  }
  if (row.ccb_node) banner_.show(*row.ccb_node);
  keepClearOfTexts(track, row.mode);
  track.player.playAction(fmt::format("mode{}", row.mode), [this, &track] { finish(track); });
}

void Tips::finish(Track& track) {
  const Queued& tip = track.queue.front();
  // The tip is still at the front here, so a `show` from a callback queues behind it instead of
  // starting the track a second time.
  for (const TipArgs& caller : tip.callers) {
    if (caller.callback) caller.callback();
  }
  if (tip.row->ccb_node) banner_.hide(*tip.row->ccb_node);
  track.queue.pop_front();

  if (!track.queue.empty()) {
    play(track);
  } else if (--playing_ == 0) {
    environment_.ui.engine().display().removeStage(stage_);
  }
}

void Tips::showAchievement(int achievementId) {
  const protocol::Achievement* achievement = environment_.configs.achievement().find(achievementId);
  banner_.write("txt_tip5_achievement", achievement != nullptr ? achievement->txt_levelname : "", "left");
  banner_["txt_tip5_achievement"].setScale(kAchievementNameScale);

  const kivo::Node icon = banner_.node("img_icon_achievement");
  // Cleared before the early return, so that an unknown id does not keep the icon of the last
  // achievement; its name is left empty as well.
  icon.removeChildren();
  iconAgent_ = agent_.child();
  if (achievement == nullptr) return;
  showPackPicture(environment_.ui.engine(), environment_.packs, iconAgent_, icon, achievementIconUri(achievementId));
}

}  // namespace rozu
