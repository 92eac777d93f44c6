/*
 * Draws one dialog from a catalogue row and carries it from opening to answer. The constructor
 * looks the row up, loads the layout onto a new stage and hands over to ins(), which fills in
 * texts and pictures, plays the "up" motion and binds the buttons only once that has ended. A
 * pressed button comes back through DialogButtons to goOut(), which plays "down", removes the
 * agent and then runs the route's callback. A row or layer that cannot be found ends in fail()
 * instead.
 */
#include "game/screens/legacy/dialog_scene.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/host/display.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "game/client/client.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/dialog_content.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/pack_picture.h"
#include "game/dialogs/settings_page.h"
#include "game/dialogs/tips.h"
#include "game/net/user_info.h"
#include "game/shell/record.h"
#include "game/shell/sounds.h"
#include "game/update/packs.h"

namespace rozu {
namespace {

constexpr int kSettingsLayer = 5;
constexpr int kAchievement = 11001;
constexpr double kWidestText = 560;
constexpr std::string_view kAchievementPack = "achievementdown";

// The download frame needs both this layer and row 8002; another row on layer 12 leaves the frame
// alone.
constexpr int kDownloadLayer = 12;
constexpr int kLayer6 = 6;
constexpr int kDownloading = 8002;

/// The symbol that a `yes` button shows beside itself, and the caption written on it.
struct Captioned {
  std::string_view yes;
  std::string_view holder;
  std::string_view caption;
  std::string_view text;
};
constexpr std::array kCaptionedButtons = {Captioned{"btt_fblogin", "bt_fblogin", "txt_fblogin", "LOGIN"},
                                          Captioned{"btt_fbshare", "bt_fbshare", "txt_fbshare", "SHARE"}};

}  // namespace

DialogScene::DialogScene(Client& client, base::Agent agent, routes::DialogScene route)
    : DialogScene(client, std::move(agent), std::move(route), Form::Full) {}

DialogScene::DialogScene(Client& client, base::Agent agent, routes::DialogScene route, Form form)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      form_(form),
      buttons_([this](routes::Callback callback) { goOut(std::move(callback)); }) {
  // The row is checked before a stage is made, so this failure has nothing on screen to take down.
  if (!findRow()) {
    fail();
    return;
  }
  const kivo::Stage stage = client_.engine.display().newStage2D();
  // Ties the stage to the agent, so goOut() and fail() clear the screen just by removing the
  // agent.
  agent_.onDestroy([stage] { stage.remove(); });
  client_.ui.tapCatcher(agent_, stage).catchDrag();
  client_.ui.touchNode(agent_, stage).setModal();
  layout_ = client_.ui.load(form_ == Form::Full ? "mode_dialog" : "mode_dialog_network", stage, agent_);
  if (!layout_.has("layer_" + cfg_.layerName())) {
    base::warn("the dialog scene has no layer {} for row {}", cfg_.layerName(), route_.id);
    fail();
    return;
  }
  motion_ = layout_.player("data/action/" + cfg_.action, {{"mask", "black_bg"}, {"layer", "layer_bg"}});
  ins();
}

// The callback is copied out first because route_ belongs to this scene, which should not be read
// once the agent has been removed.
void DialogScene::fail() {
  const routes::Callback cancel = route_.cancel;
  agent_.remove();
  cancel();
}

bool DialogScene::findRow() {
  const std::vector<DialogDefinition>& catalogue = client_.dialogs.catalogue();
  const auto row = std::ranges::find(catalogue, route_.id, &DialogDefinition::id);
  if (row == catalogue.end()) {
    base::warn("the dialog catalogue has no row {}", route_.id);
    return false;
  }
  // A copy, so the default action and the route's own texts below change this dialog and leave the
  // shared catalogue as it was.
  cfg_ = *row;
  if (!cfg_.layer) {
    base::warn("the dialog catalogue's row {} has no layer", route_.id);
    return false;
  }
  if (cfg_.action.empty()) cfg_.action = "menu";
  if (route_.font_word) cfg_.font_word = route_.font_word;
  if (route_.font_title) cfg_.font_title = route_.font_title;
  return true;
}

void DialogScene::ins() {
  route_.pre();
  fill();
  agent_.setTimeout(0, [this] {
    route_.load();
    layout_.show("layer_" + cfg_.layerName());
    // One flag decides both the lock and the unlock, so the two stay paired.
    const bool locks = form_ == Form::Full;
    if (locks) layout_.stage().lock();
    motion_.playAction("up", [this, locks] {
      if (locks) layout_.stage().unlock();
      bindButtons();
      route_.run();
    });
  });
}

// The layer's name is also the suffix of its text nodes: for a layer named 10 the words go to
// fnt_tip10 and the title to fnt_title10. Price and button captions are written in the full form
// only.
void DialogScene::fill() {
  const std::string layer = cfg_.layerName();
  if (cfg_.font_word) layout_.write("fnt_tip" + layer, *cfg_.font_word, "mid24orange").wrap(kWidestText);
  if (cfg_.font_title) {
    client_.artText.setArGTText_title(layout_.node("fnt_title" + layer), *cfg_.font_title, {.scale = 0.75});
  }
  if (cfg_.emblem) layout_.node("img_emblem").changeAction(fmt::format("ui_dialog_{}.png", *cfg_.emblem));
  if (cfg_.layer_bg) layout_.show(fmt::format("layer_public_{}", *cfg_.layer_bg));
  if (form_ == Form::Full) fillFull();
  for (const auto& button : {cfg_.yes, cfg_.no, cfg_.exit}) {
    if (button) layout_.show(*button);
  }
  if (form_ != Form::Full) return;
  if (cfg_.yes == "btt_menu3_yes") {
    layout_.show("bt_menu3_yes");
    layout_.write("txt_tip6_num", priceText(route_.num, route_.price), "mid28white");
  }
  for (const Captioned& button : kCaptionedButtons) {
    // A row without a yes button holds an empty optional, which equals no string, so it gets no
    // caption.
    if (cfg_.yes != button.yes) continue;
    layout_.show(button.holder);
    layout_.write(button.caption, std::string(button.text), "mid");
  }
}

void DialogScene::fillFull() {
  if (cfg_.ccb_node) layout_.show(*cfg_.ccb_node);
  if (route_.money == "gold") layout_.node("img_menu3_chip").changeAction("ui_public_chipbg.png");
  if (cfg_.layer_chip) showBalance();
  const std::optional<int> layer = cfg_.layerNumber();
  if (layer == kSettingsLayer) fillSettings();
  if (cfg_.layer == DialogLayer{"friend"}) layout_.hide("layer_public");
  if (layer == kDownloadLayer && route_.id == kDownloading) layout_.show("layer12_downframe");
  // Runs within fill(), so layer 6 is up before route_.load, while ins() shows the row's layer
  // only after it.
  if (layer == kLayer6) layout_.show("layer_6");
  if (route_.id == kAchievement) showAchievement();
}

void DialogScene::showBalance() const {
  // The rozu:: prefix reaches the free function; the bare name would find this member instead.
  rozu::showBalance(layout_, client_.artText, client_.userinfo, route_.isChip || route_.money == "gold");
}

// The icon number is padded to two digits: achievement 7 asks for ui_achievement_levelicon07.png.
// With the pack at hand the icon goes in at once, otherwise a loading flower stands in until the
// download succeeds. `place` holds its own copies of the node and the file name because it may run
// after this method has returned.
void DialogScene::showAchievement() const {
  const kivo::Node holder = layout_.node("img_icon_layer10");
  const std::string icon = fmt::format("ui_achievement_levelicon{:02}.png", route_.achievementid);
  const auto place = [this, holder, icon] {
    holder.removeChildren();
    kivo::newImageRectWithAni(holder, client_.engine.animation("res://ani/ui/ui_achievement.plist"), icon);
  };
  if (client_.packs.check(kAchievementPack)) return place();
  newLoadingFlower(client_.engine, holder, agent_);
  client_.packs.download(std::string(kAchievementPack), agent_.guard([place](const UpdateError& error) {
    if (!error) place();
  }));
}

void DialogScene::fillSettings() const {
  layout_.show("img_setting");
  bindOlderSettingsPage(layout_, client_.record, client_.sounds, client_.tips);
}

void DialogScene::bindButtons() {
  // `selectOk`: the caller's `waitOk` answers with an error to keep the dialog open.
  DialogButtons::WaitingCallback waitOk;
  // Without a waitOk in the route the adapter stays empty. With one, a success hands `after` on to
  // the close.
  if (route_.waitOk) {
    waitOk = [waitOk = route_.waitOk](const DialogAnswer& answer) {
      waitOk(
          [answer](bool error, routes::Callback after) { error ? answer.stayOpen() : answer.close(std::move(after)); });
    };
  }
  using enum DialogButtons::Guard;
  buttons_.bind(layout_, agent_, cfg_.yes, WhileWaiting, std::move(waitOk), route_.ok);
  // `selectNo`.
  for (const auto& button : {cfg_.no, cfg_.exit}) buttons_.bind(layout_, agent_, button, None, {}, route_.cancel);
}

// The network form drops its button handlers before the motion starts. The lock is taken in both
// forms here, unlike in ins().
void DialogScene::goOut(routes::Callback callback) {
  if (form_ == Form::Network) {
    for (const auto& button : {cfg_.yes, cfg_.no, cfg_.exit}) {
      if (button) layout_.clear(*button);
    }
  }
  layout_.stage().lock();
  motion_.playAction("down", [this, callback = std::move(callback)] {
    // The stage is unlocked while it still exists, since removing the agent takes it away. The
    // callback comes last, so whatever it opens finds this dialog gone; it may be empty.
    layout_.stage().unlock();
    motion_.remove();
    agent_.remove();
    if (callback) callback();
  });
}

}  // namespace rozu
