/*
 * Shows a news dialog with two tabs: a web page of notices, and posters that the player can leaf
 * through. `openNewsDialog` builds it on an agent of its own and slides it in; `selectTab` and
 * `showPoster` then change what is seen, until `leave` slides it out. The web view is native and
 * does not move with the layout, so it exists only while the notice tab is selected and the dialog
 * stands still.
 */
#include "game/dialogs/news_dialog.h"

#include <algorithm>

#include "engine/framework/engine.h"
#include "engine/host/host.h"
#include "engine/host/native/web_view.h"
#include "engine/ui/ui.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/dialogs.h"
#include "game/services/analytics.h"
#include "game/shell/data_file.h"
#include "game/shell/settings.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

// Further entries of the configuration are ignored.
constexpr int kMaxPosters = 5;
constexpr double kDotStep = 28;
constexpr double kTabTitleScale = 0.75;
// In the coordinates of the stage; `selectTab` converts it to those of the screen.
constexpr kivo::Box kWebViewBox{182, 192, 600, 293};
constexpr std::string_view kSwoosh = "pool_ingame_swoosh";

struct Poster {
  /// Under "res://ani/ui/".
  std::string image;
  /// An address, or "community" for the community page of the settings.
  std::optional<std::string> link;
  PROTOCOL_FIELDS(image, link);
};

// Owned by its agent. It keeps a reference to the environment inside `Dialogs`, which must
// therefore outlive it.
class NewsDialog {
 public:
  NewsDialog(const DialogEnvironment& environment, base::Agent agent, std::function<void()> onClose)
      : environment_(environment),
        host_(environment.ui.engine().host()),
        agent_(std::move(agent)),
        onClose_(std::move(onClose)),
        posters_(readDataFile<std::vector<Poster>>(host_.files(), "res://data/config/newscfg.json")),
        layout_(environment.ui.load("dlg_notice", agent_)),
        motion_(layout_.player("data/action/menu", {{"mask", "layer_mask"}, {"layer", "layer_bg"}})) {
    // A web view lies over all stages, so nothing else would take it away at a change of screen.
    agent_.onDestroy([this] { webView_.reset(); });
    const ArtText lettering(environment.ui.engine());
    lettering.setArGTText_title(layout_.node("txt_notice_title"), "NOTICE", {.scale = kTabTitleScale});
    lettering.setArGTText_title(layout_.node("txt_achivity_title"), "ACTIVITY", {.scale = kTabTitleScale});
    layout_.write("txt_fblogin", "See More", "mid");
    // Centres the dots in use, which fill up from the first: with 3 posters of 5 the row moves by
    // (5 - 3) * 28 / 2 = 28.
    layout_["layer_point"].move({(kMaxPosters - posterCount()) * kDotStep / 2, 0});
    showPoster(0);
  }

  void ins(NewsTab tab) {
    environment_.analytics.setScreen("News Screen");
    environment_.sounds.playSound(kSwoosh);
    // Only the look of the tab for now. The web view has to wait for `selectTab` at the end of the
    // slide, and the buttons are bound there too.
    showTab(tab);
    layout_.stage().lock();
    motion_.playAction("up", [this, tab] {
      bindButtons();
      selectTab(tab);
      layout_.stage().unlock();
    });
    motion_.pose("up");
  }

 private:
  [[nodiscard]] int posterCount() const { return std::min(static_cast<int>(posters_.size()), kMaxPosters); }

  void bindButtons() {
    layout_.registerSelectors({
        {"btt_exit", [this] { leave(); }},
        {"bt_notice", [this] { selectTab(NewsTab::Notice); }},
        {"bt_achivity", [this] { selectTab(NewsTab::Activity); }},
        {"bt_arrow_l", [this] { showPoster(current_ - 1); }},
        {"bt_arrow_r", [this] { showPoster(current_ + 1); }},
        {"bt_achivity_poster", [this] { followPosterLink(); }},
        {"btt_fblogin", [this] { host_.openUrl(environment_.settings.communityUrl); }},
    });
  }

  // The button of the current tab is disabled, so only the other one can be chosen. One poster
  // shows without arrows or dots; with none, the poster button is hidden as well.
  void showTab(NewsTab tab) const {
    const bool onPosters = tab == NewsTab::Activity;
    layout_.get<kivo::Button>("bt_achivity").setEnabled(!onPosters);
    layout_.get<kivo::Button>("bt_notice").setEnabled(onPosters);
    layout_.show("bt_achivity_poster", onPosters && posterCount() > 0);
    layout_.show("layer_arrow", onPosters && posterCount() > 1);
    layout_.show("layer_point", onPosters && posterCount() > 1);
    layout_.show("btt_fblogin", !onPosters);
  }

  void selectTab(NewsTab tab) {
    showTab(tab);
    // Dropped on either choice: it would cover the posters, and the notice tab gets a new one.
    webView_.reset();
    if (tab == NewsTab::Notice) {
      webView_.emplace(host_.nativeViews(), layout_.stage().worldToScreen(kWebViewBox),
                       environment_.settings.bulletinUrl());
    }
  }

  void showPoster(int index) {
    // Without posters the upper bound below would be -1, which `std::clamp` does not allow.
    if (posters_.empty()) return;
    // The arrows pass an index that may be one too far. With 3 posters, 3 becomes 2 and -1 becomes
    // 0, so the ends stop rather than wrap round.
    current_ = std::clamp(index, 0, posterCount() - 1);
    poster_.remove();
    poster_ = layout_.node("bt_achivity_poster").newImage("res://ani/ui/" + currentPoster().image);
    for (int i = 0; i < posterCount(); ++i) {
      // The dots are named from 1, while posters count from 0.
      const kivo::Node dot = layout_.node(fmt::format("img_graypoint_{}", i + 1));
      dot.show().changeAction(i == current_ ? "ui_notice_point_c.png" : "ui_notice_point_n.png");
    }
  }

  [[nodiscard]] const Poster& currentPoster() const { return posters_[static_cast<std::size_t>(current_)]; }

  // Needs at least one poster. The button that leads here is shown only then, and `showPoster` has
  // kept `current_` in range.
  void followPosterLink() const {
    if (const auto& link = currentPoster().link) {
      host_.openUrl(*link == "community" ? environment_.settings.communityUrl : *link);
    }
  }

  void leave() {
    environment_.sounds.playSound(kSwoosh);
    // Taken away before the slide, or it would stay in place while the layout moves off. The lock
    // keeps a second tap from starting another exit.
    webView_.reset();
    layout_.stage().lock();
    motion_.playAction("down", [this] {
      agent_.remove();
      if (onClose_) onClose_();
    });
  }

  const DialogEnvironment& environment_;
  kivo::Host& host_;
  // Members are initialised in this order, and it matters: `layout_` is loaded with `agent_`, and
  // `motion_` is made from `layout_`.
  base::Agent agent_;
  std::function<void()> onClose_;
  std::vector<Poster> posters_;
  kivo::Layout layout_;
  kivo::Action motion_;
  int current_ = 0;
  kivo::Node poster_;
  std::optional<kivo::WebView> webView_;
};

}  // namespace

// The dialog ends with the caller's agent. `onClose` runs only after the exit button, so not when
// that agent ends first or has ended already.
void openNewsDialog(const Dialogs& dialogs, const base::Agent& agent, NewsTab tab, std::function<void()> onClose) {
  const base::Agent own = agent.child();
  if (own.alive()) own.make<NewsDialog>(dialogs.environment(), own, std::move(onClose)).ins(tab);
}

}  // namespace rozu
