/*
 * Sells cues, chalks, avatars, chip packs and gem packs on the tabs of one sliding window. The
 * constructor builds the tab that the route asks for and slides the window in under a lock; goLive
 * then wires the buttons. From there a tap runs selectTab, which moves activeTab_, and
 * showActiveTab and buildOnce bring the layers and their contents into line with it. Purchases
 * from all tabs go through the shared checkout_, and leave gives the background back before the
 * window slides out.
 */
#include "game/screens/shop/shop_screen.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>

#include "engine/host/host.h"
#include "game/client/achievement_dialog.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/net/network.h"
#include "game/screens/shop/goods_list.h"
#include "game/screens/shop/grids.h"
#include "game/services/analytics.h"
#include "game/shell/configurations.h"
#include "game/shell/data_file.h"
#include "game/shell/screen_mode.h"
#include "protocol/config/purchase.h"

namespace rozu {
namespace {

using Tab = routes::Shop::Tab;

struct TabRow {
  Tab tab;
  /// In the names of its nodes.
  std::string_view key;
  const char* title;
  // Empty for a tab whose choice is not reported, as for Gems.
  std::string_view analyticsScreen;

  // Joins prefix, key and suffix with one underscore: for the chip tab, node("txt", "title") gives
  // "txt_chiptitle" and node("btt") gives "btt_chip". The nodes of the layout must follow this
  // pattern.
  [[nodiscard]] std::string node(std::string_view prefix, std::string_view suffix = {}) const {
    return fmt::format("{}_{}{}", prefix, key, suffix);
  }
};

constexpr std::array<TabRow, 5> kTabs{{
    {Tab::Cues, "cue", "CUES", "Buy Cue Screen"},
    {Tab::Chalks, "skill", "CHALKS", "Buy Skill Screen"},
    {Tab::Chips, "chip", "CHIPS", "Buy Chip Screen"},
    {Tab::Avatars, "face", "AVATARS", "Buy Avatar Screen"},
    {Tab::Gems, "gem", "GEMS", ""},
}};

constexpr double kIdleTabBrightness = 0.4;

}  // namespace

// Members are initialised in the order of the class, not of this list: route_ takes the moved
// argument before activeTab_ reads its mode, and window_ exists before the checkout and the
// counters are built on it.
ShopScreen::ShopScreen(Client& client, const base::Agent& agent, routes::Shop route)
    : client_(client),
      route_(std::move(route)),
      window_(client, agent, ShopWindow::Kind::Screen, "class_shopmain"),
      texts_(readDataFile<ShopItems>(client.host.files(), ShopItems::kUri)),
      activeTab_(route_.mode) {
  const kivo::Layout& layout = window_.layout();
  shiftToEdges(layout, {0, client.screenMode.heightModify}, {{"layer_cue", -1}, {"layer_face", -1}, {"layer_tabs", 1}});
  for (const TabRow& row : kTabs) layout.write(row.node("txt", "title"), row.title, "mid30white");
  showActiveTab();
  buildOnce(activeTab_);

  // The dialog receives a lock of this window, so the shop takes no touches until the dialog calls
  // it back.
  achievements_ = agent.listen(client.network.pushes.updateAchievement, [this](const protocol::Achievement& earned) {
    openAchievementDialog(client_, earned, window_.lock());
  });
  // The lock is taken before the slide starts and given up after goLive, so no touch gets in
  // before the handlers are attached.
  window_.slideIn([this, unlock = window_.lock()] {
    goLive();
    unlock();
  });
}

void ShopScreen::goLive() {
  // The constructor has already built this tab, so buildOnce does nothing here; what the call adds
  // is the report of the screen.
  selectTab(activeTab_);
  window_.hideBackdrop();
  route_.removeFatherBG();

  const kivo::Layout& layout = window_.layout();
  layout.on("btt_back", [this] { leave(); });
  for (const TabRow& row : kTabs) {
    layout.on(row.node("btt"), [this, tab = row.tab] { selectTab(tab); });
    // A button that is let go returns to full brightness, whether or not its tab was chosen.
    layout.get(row.node("bt")).touchNode().evTouchUp.add([this](const kivo::TouchEvent*) { showActiveTab(); });
  }
  if (!route_.haveCharge && !client_.network.guide.isGuideCompleted(protocol::kFirstPurchaseStep)) offerFirstPurchase();
}

void ShopScreen::leave() {
  // Cancelled first, so that an achievement arriving during the slide out opens no dialog on a
  // window that is leaving.
  achievements_.cancel();
  route_.addFatherBG();
  window_.slideOut(route_.onClose);
}

void ShopScreen::selectTab(Tab tab) {
  // The result of the search is used unchecked, so a Tab value without a row in kTabs must not get
  // here.
  const std::string_view screen = std::ranges::find(kTabs, tab, &TabRow::tab)->analyticsScreen;
  if (!screen.empty()) client_.analytics.setScreen(screen);
  activeTab_ = tab;
  showActiveTab();
  buildOnce(tab);
}

void ShopScreen::showActiveTab() const {
  for (const TabRow& row : kTabs) {
    const bool active = row.tab == activeTab_;
    window_.layout().show(row.node("layer"), active);
    window_.layout().node(row.node("btt")).setBrightness(active ? 1 : kIdleTabBrightness);
  }
}

void ShopScreen::buildOnce(Tab tab) {
  // The insertion fails for a tab that was built before, which keeps a second visit from filling
  // the same layer twice.
  if (!builtTabs_.insert(tab).second) return;
  const protocol::ShopCatalogue& catalogue = client_.configs.shop();
  switch (tab) {
    case Tab::Cues:
      window_.agent().make<GoodsList>(window_, checkout_, kCueList, catalogue.cue, texts_.cuelitems);
      return;
    case Tab::Avatars:
      window_.agent().make<GoodsList>(window_, checkout_, kAvatarList, catalogue.icon, texts_.iconitems);
      return;
    case Tab::Chalks:
      return fillChalkGrid(window_, checkout_, texts_.skillitems);
    case Tab::Chips:
      return sellPacks(protocol::PackKind::Chip);
    case Tab::Gems:
      return sellPacks(protocol::PackKind::Cny);
  }
}

// The same kind goes to the grid, the purchase and the congratulation, so a position is read
// against the list it was tapped in.
void ShopScreen::sellPacks(protocol::PackKind kind) {
  fillPackGrid(window_, kind, [this, kind](int position) {
    checkout_.buyPack(kind, position, [this, kind](const auto& reply) { checkout_.congratulate(kind, reply); });
  });
}

void ShopScreen::offerFirstPurchase() {
  const auto showPacks = [this] {
    // A player who is on the gem tab already sees packs and stays there; from the other tabs the
    // screen goes to the chips.
    if (activeTab_ != Tab::Gems) selectTab(Tab::Chips);
  };
  client_.navigator.open(window_.agent(),
                         routes::FirstPurchase{.onClose = window_.lock(), .shop = true, .onGet = showPacks});
}

}  // namespace rozu
