/*
 * Runs the settings overlay: a frame that slides up, with a scrolling list of rows inside it. The
 * constructor fills and binds the list on a locked stage; opened() then adds the back button and
 * the scroll and unlocks. The backdrop is removed while the overlay stands open, and close(),
 * logOut() and replayTutorial() each put it back before they lead away. The account rows follow
 * the server's reply, which may come at any point of this.
 */
#include "game/screens/lobby/options_overlay.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/host/host.h"
#include "engine/ui/ui.h"
#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/dialogs/settings_page.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/data_file.h"
#include "game/shell/record.h"
#include "game/shell/routes/boot.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"
#include "protocol/messages/session.h"

namespace rozu {
namespace {

/// Row layer to text node to caption.
using CaptionTable = std::map<std::string, std::map<std::string, std::string>>;

constexpr const char* kSwoosh = "pool_ingame_swoosh";

constexpr double kListLift = 40;
/// The scroll's range: the height of the list's top edge above the foot of the frame.
constexpr double kListAtStart = 550;
// The list travels 1225 - 550 = 675 units, or 600 on a pad.
constexpr double kListAtEnd = 1225;
constexpr double kListAtEndOnPad = 1150;
constexpr double kTitleHeight = 72;
constexpr double kThumbTravel = 400;

}  // namespace

// frame_ must be loaded before list_, which hangs under the frame's layer_level; the order of the
// members in the class ensures it. The moved-from `agent` must not be used here, only agent_.
OptionsOverlay::OptionsOverlay(Client& client, base::Agent agent, routes::Options route)
    : client_(client),
      agent_(std::move(agent)),
      onClose_(std::move(route.onClose)),
      frame_(client.ui.load("class_optionsmain", agent_)),
      list_(client.ui.load("class_optionslevel", frame_.node("layer_level"), agent_)) {
  client_.analytics.setScreen("Setting Screen");
  frame_.stage().lock();
  fitScreen();
  frame_.get("layer_level").move({0, -kListLift});
  writeCaptions();
  bindChoices();
  updateBindView();
  list_.registerSelectors({
      {"btf_midbt28blue__BIND", [this] { bindFacebook(); }},
      {"btf_midbt28red__LOGOUT", [this] { logOut(); }},
      {"btf_midbt28green__GUIDE", [this] { replayTutorial(); }},
      {"btf_midbt28green__CHANGE", [this] { client_.tips.show(TipId::CurrentlyDisabled); }},
  });

  client_.sounds.playSound(kSwoosh);
  slide_ = frame_.play("data/action/mode_ins_leave", "up", {{"layer", "layer_movebg"}}, [this] { opened(); });
}

void OptionsOverlay::fitScreen() const {
  const ScreenMode& mode = client_.screenMode;
  frame_.get("layer_screenmask").setScale(mode.stretch().x, mode.stretch().y);
  frame_.get("img_main").setScale(mode.stretch().x, 1);
  if (mode.isPad()) shiftToEdges(frame_, {0, mode.heightModify}, {{"layer_bg", -1}});
  if (mode.isPhone5()) shiftToEdges(frame_, {mode.widthModify, 0}, {{"bt_back", -1.6}});

  // Rows that have scrolled out must neither show above the sliding frame nor answer from under the title.
  const kivo::Box view{mode.visibleBox().x, -ScreenMode::Height, mode.pixelWidth, mode.pixelHeight};
  // The top edge moves by the title's 72 and the height shrinks by the same 72, so the bottom edge
  // stays where it was. One box serves both the drawing clip and the touch scissor, which keeps
  // what is seen and what can be tapped the same.
  const kivo::Box rows{view.x, view.y + kTitleHeight, view.width, view.height - kTitleHeight};
  frame_.node("layer_rows").addClip(rows);
  frame_.get("layer_rows").touchNode().withScissor(kivo::hit::Rect{rows});
}

void OptionsOverlay::writeCaptions() const {
  // The outer key only groups the rows; the inner pairs of node and caption are what gets written.
  for (const auto& row : readDataFile<CaptionTable>(client_.host.files(), "res://data/config/option.json")) {
    for (const auto& [node, caption] : row.second) list_.write(node, caption, "left");
  }
  list_.write("txt_music", "Music", "left");
  list_.write("txt_language", "Language", "left");
  list_.write("txt_version", "Version", "left");
  // Taken from a default VersionCheck message, so the row shows the same version that message
  // carries.
  list_.write("txt_version_describe", protocol::VersionCheck{}.VersionString, "right");
}

void OptionsOverlay::bindChoices() const {
  Record& record = client_.record;
  bindSharedSettings(list_, record, client_.sounds);

  auto& hands = list_.get<kivo::Group>("menu_location");
  hands.setStrict(true);
  for (const Hand hand : {Hand::Left, Hand::Right}) {
    const char* name = hand == Hand::Left ? "btf_midbt28gray_location__LEFT" : "btf_midbt28gray_location__RIGHT";
    // The saved hand is selected before its switch gets a handler, so restoring the choice does
    // not write it back to the record.
    if (hand == record.getLOrR()) hands.select(name);
    list_.get<kivo::Switch>(name).evOn.add([&record, hand] { record.setLOrR(hand); });
  }
}

// Asks the server instead of trusting a local guess. Until the first reply facebookBound_ is
// false; afterwards exactly one of the two Facebook layers is shown.
void OptionsOverlay::updateBindView() {
  client_.network.user.getAccountInfo(agent_.guard([this](const protocol::AccountInfoReply& account) {
    facebookBound_ = account.FB;
    list_.show("layer_facebook_bt", !facebookBound_);
    list_.show("layer_facebook_c", facebookBound_);
  }));
}

// The unlock comes after the back button and the scroll are in place.
void OptionsOverlay::opened() {
  frame_.on("btt_back", [this] { close(); });
  registerControl();
  frame_.stage().unlock();
  client_.backdrop.removeBG();
}

void OptionsOverlay::registerControl() {
  const double end = client_.screenMode.isPad() ? kListAtEndOnPad : kListAtEnd;
  auto scroll =
      kivo::ScrollArgs::moving(frame_.node("layer_level"), kivo::Axis::Y, kListAtStart, end, kivo::kLongListFeel);
  scroll.rtAgent = agent_;
  kivo::TouchNode& control = client_.ui.touchNode(agent_, frame_.stage().newNode());
  control.withShape(kivo::hit::ScreenMask{}).catchScroll(std::move(scroll));

  const kivo::Node thumb = frame_.node("img_slip");
  // Maps the list's position to the thumb: 550 gives the top, 1225 gives 400 units further, and
  // 887.5, halfway, gives 200. The clamp holds the thumb at an end while the list is pulled beyond
  // it. `top` is read once, here, so the thumb must still be at its starting place.
  control.evScroll.add([thumb, top = thumb.y(), end](double position) {
    thumb.setY(top + kThumbTravel * std::clamp((position - kListAtStart) / (end - kListAtStart), 0.0, 1.0));
  });
}

void OptionsOverlay::bindFacebook() {
  frame_.stage().lock();
  client_.analytics.sendEvent("Facebook", "Touch Setting FB Bind Button");
  client_.services.facebook.bindFB(agent_.guard([this](const std::optional<protocol::Error>& error) {
    // Unlocks on failure as well as success, or a failed binding would leave the overlay stuck.
    // Only success asks for the account again.
    frame_.stage().unlock();
    if (!error) updateBindView();
  }));
}

// The stage stays locked because Relink replaces the screen. The event is sent only if a reply has
// shown the account to be bound.
void OptionsOverlay::logOut() const {
  frame_.stage().lock();
  if (facebookBound_) client_.analytics.sendEvent("Facebook", "Touch FB Logout Button");
  client_.network.user.logout();
  client_.backdrop.addBG();
  client_.navigator.load(routes::Relink{});
}

void OptionsOverlay::replayTutorial() const {
  client_.backdrop.addBG();
  client_.navigator.load(routes::Tutorial{.flag = true});
}

// The backdrop returns before the slide down begins, and onClose_ waits for the slide's end.
void OptionsOverlay::close() const {
  client_.backdrop.addBG();
  frame_.stage().lock();
  client_.sounds.playSound(kSwoosh);
  slide_.playAction("down", [this] {
    agent_.remove();
    onClose_();
  });
}

}  // namespace rozu
