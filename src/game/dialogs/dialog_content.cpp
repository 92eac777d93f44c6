/*
 * Puts the content into a dialog whose layout is already loaded. `fillDialog` first writes what
 * the catalogue row gives any dialog, its buttons, emblem, text and title, and then branches on
 * the id for what only that kind shows. The amounts, goods and pictures come from the caller's
 * `DialogArgs`, the player's own figures from `UserInfo`. The public helpers below do parts of
 * this work and depend only on their arguments.
 */
#include "game/dialogs/dialog_content.h"

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/dialog.h"
#include "game/dialogs/environment.h"
#include "game/dialogs/pack_picture.h"
#include "game/dialogs/reward.h"
#include "game/dialogs/settings_page.h"
#include "game/net/user_info.h"
#include "protocol/messages/rewards.h"

namespace rozu {
namespace {

using kivo::Layout;

constexpr double kTitleScale = 0.75;
constexpr double kWidestTitle = 520;
constexpr double kWidestText = 584;
constexpr std::string_view kTextStyle = "mid24orange";

constexpr int kChalkKinds = 3;
constexpr base::Seconds kRefusalNoteTime = 5;
constexpr double kBalanceScale = 0.8;
// Follows from the scale, so a change to that changes the spacing too: 16 * 0.8 is 12.8.
constexpr double kBalanceAdvance = 16 * kBalanceScale;

void writeTitle(const Dialog& dialog, std::string_view symbol, const std::string& title) {
  const kivo::Node node = dialog.layout().node(symbol);
  const double width = ArtText(dialog.engine()).setArGTText_title(node, title, {.scale = kTitleScale}).size().width;
  // `width` is measured without the scale. A title of 800 would take 600 at 0.75, so it is set to
  // 520 / 800 = 0.65; one of 600 takes 450 and keeps 0.75. An empty title never gets to the
  // division.
  if (width * kTitleScale > kWidestTitle) node.setScale(kWidestTitle / width);
}

// A text with a line break followed by a blank is not wrapped, so its author must keep each line
// within `kWidestText`.
void writeText(const Layout& layout, const std::string& text, std::string_view style = kTextStyle) {
  const kivo::FreeText written = layout.write("fnt_tip", text, style);
  // Wrapping centres each line. A text that indents its own lines has seen to that.
  if (text.find("\n ") == std::string::npos) written.wrap(kWidestText);
}

void fillRow(const Dialog& dialog) {
  const DialogDefinition& cfg = dialog.cfg();
  const Layout& layout = dialog.layout();
  // Only the buttons that the row names are shown; the others stay as the layout has them.
  for (const auto& button : {cfg.yes, cfg.no, cfg.exit, cfg.yes1}) {
    if (button) layout.show(*button);
  }
  if (cfg.emblem) layout.node("img_emblem").changeAction(fmt::format("ui_dialog_{}.png", *cfg.emblem));
  if (cfg.font_word)
    writeText(layout, *cfg.font_word, dialog.args().id == DialogId::Achievement ? "mid16white" : kTextStyle);
  // `cfg` already holds the caller's texts in place of the row's, so nothing here needs to look at
  // `args` for them.
  if (cfg.font_title) writeTitle(dialog, "fnt_title", *cfg.font_title);
}

void fillPrice(const Layout& layout, const DialogArgs& args) {
  layout.node("img_menu3_chip").changeAction(args.isChip ? "ui_public_chipbg.png" : "ui_public_cny.png");
  layout.write("txt_tip6_num", priceText(args.num, args.price), "mid28white");
}

void offerShare(const Layout& layout) { layout.write("txt_fbshare", "SHARE", "mid"); }

// Once the awards are used up the share button still gets its label, but the reward layer is left
// alone.
void offerShareWithAward(const Layout& layout, const UserInfo& userinfo) {
  offerShare(layout);
  const std::optional<std::string> line = shareAwardLine(userinfo);
  if (!line) return;
  layout.show("layer_sharereward");
  layout.write("txt_layer_sharereward", *line, "mid18white");
}

void fillAchievement(const Dialog& dialog, const DialogEnvironment& environment) {
  const Layout& layout = dialog.layout();
  // Written even when the row has no such title, in which case the text is empty.
  layout.write("txt_achivement_title", dialog.cfg().txt_achivement_title.value_or(""), "mid28orange");
  offerShareWithAward(layout, environment.userinfo);
  showPackPicture(dialog.engine(), environment.packs, dialog.agent(), layout.node("img_icon_layer"),
                  achievementIconUri(dialog.args().achievementid));
}

// The texts are fixed, and `chalk` chooses only the icon.
void fillChalkOffer(const Layout& layout, int chalk) {
  layout.write("fnt_title", "CHALKS", "mid28white");
  layout.write("txt_tip_num", "50", "mid28white");
  layout.write("txt_skill_num", "X5", "mid28white");
  showChalkIcon(layout.node("img_icon_layer"), chalk);
}

void fillFacebookOffer(const Layout& layout) {
  layout.write("txt_reward1", "More Life", "mid");
  layout.write("txt_reward2", "More Chips", "mid");
  layout.write("txt_reward3", "More Avatar", "mid");
  layout.write("txt_fbshare", "FACEBOOK", "mid28blue");
}

/// `kind` is "chip" or "gem".
void fillPurchase(const Dialog& dialog, std::string_view kind, std::int64_t amount, const std::string& text) {
  offerShare(dialog.layout());
  // The kind is part of the symbols' names: "gem" shows `layer_buygem` and writes to
  // `txt_gem_num`. The amount is drawn as a title, so a long one shrinks in the same way.
  dialog.layout().show(fmt::format("layer_buy{}", kind));
  writeTitle(dialog, fmt::format("txt_{}_num", kind), std::to_string(amount));
  writeText(dialog.layout(), text);
}

}  // namespace

void showChalkIcon(const kivo::Node& icon, int skillnum) {
  // Any number outside 1 to 3 leaves the icon as it was, so no frame is asked for that isn't one
  // of the three.
  if (skillnum >= 1 && skillnum <= kChalkKinds) icon.changeAction(fmt::format("ui_ingamepublic_skill{}.png", skillnum));
}

// The flag chooses the layer, the node and the amount together: `gold` goes with `layer_chip` and
// `txt_money`, `rmb` with `layer_cny` and `txt_cny`.
void showBalance(const kivo::Layout& layout, ArtText& artText, const UserInfo& userinfo, bool chips) {
  layout.show(chips ? "layer_chip" : "layer_cny");
  const kivo::Node figure = layout.node(chips ? "txt_money" : "txt_cny");
  artText.setNumText(figure.setScale(kBalanceScale), std::to_string(chips ? userinfo.gold : userinfo.rmb),
                     kBalanceAdvance);
}

std::string priceText(const std::optional<std::int64_t>& num, const std::optional<protocol::Goods>& price) {
  // It is the presence of `num` that counts, not its value: a `num` of 0 gives "0" and hides the
  // cost of the goods. With neither, the text is empty.
  if (num) return std::to_string(*num);
  return price ? std::to_string(price->cost) : std::string();
}

std::optional<std::string> shareAwardLine(const UserInfo& userinfo) {
  // The amounts that the server pays, so that the line promises no more.
  const auto& awards = protocol::GiftFBShareAward::kChips;
  // The count of shares is the index of the next award. A negative count is raised to 0 before the
  // cast, which would otherwise make it a huge index and lose the line. In a table of three
  // awards, counts 0 to 2 would give a line and 3 none.
  const auto shares = static_cast<std::size_t>(std::max(userinfo.fbShareAward, 0));
  if (shares >= awards.size()) return std::nullopt;
  return fmt::format("Share to facebook and you will get {}", awards.at(shares));
}

void fillDialog(Dialog& dialog, const DialogEnvironment& environment, Tips& tips) {
  // Comes before the switch, so a case can write over or add to what the row has set.
  fillRow(dialog);
  const Layout& layout = dialog.layout();
  const DialogArgs& args = dialog.args();
  // Chosen by the id that the caller asked for. An id without a case gets the row's content and
  // nothing more.
  switch (args.id) {
    case DialogId::BuyVideo:
    case DialogId::Resurrection:
    case DialogId::QuickBuy:
      return fillPrice(layout, args);
    case DialogId::ConnectFacebook:
    case DialogId::ConnectFacebookWide:
      layout.write("txt_fblogin", "Connect", "mid");
      return;
    case DialogId::Achievement:
      return fillAchievement(dialog, environment);
    case DialogId::ChalkOffer:
      return fillChalkOffer(layout, args.skillnum);
    case DialogId::SpinPrize:
      return offerShareWithAward(layout, environment.userinfo);
    case DialogId::GameSettings:
      return fillSettingsPage(layout, environment.record, environment.sounds, tips);
    case DialogId::PurchaseBonus:
    case DialogId::LoginReward:
      showReward(dialog, "You earned the \"Ticket\"!", "Let's play!", {.frame = "ui_ingamepublic_ticket.png"});
      return playRewardBurst(dialog);
    case DialogId::ChallengeRefused:
      // The timer is on the dialog's own agent, so it can't outlive the dialog that it refers to.
      // It starts when the content is filled in. It leaves without a callback of its own, so `ok`
      // and `cancel` don't run but `overCallback` does, and if the player has closed the dialog
      // first this `leave` does nothing.
      dialog.agent().setTimeout(kRefusalNoteTime, [&dialog] { dialog.leave(); });
      return;
    case DialogId::FacebookOffer:
      return fillFacebookOffer(layout);
    case DialogId::ChipsBought:
      return fillPurchase(dialog, "chip", args.chips, "You have successfully buyChips");
    case DialogId::GemsBought:
      return fillPurchase(dialog, "gem", args.gems, fmt::format("You have successfully buy{}Gems", args.gems));
    default:
      return;
  }
}

}  // namespace rozu
