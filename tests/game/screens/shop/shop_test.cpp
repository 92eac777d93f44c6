// What a scenario cannot time or call: taps and closings between a request and its reply, and the two prompts.

#include "game/shell/routes/shop.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/disk.h"
#include "drive/steps.h"
#include "engine/ui/ui.h"
#include "game/client/purchases/shop_tip.h"
#include "game/net/user_info.h"
#include "game/shell/configurations.h"
#include "server/world.h"
#include "support/paths.h"

namespace rozu {
namespace {

using testing::ElementsAre;

// Runs a client and its servers in one rig and drives them with scenario lines. Where the exact
// moment matters, a test fires a button or removes an agent itself, between two plays.
class ShopTest : public testing::Test {
 protected:
  void signIn(const std::string& account) {
    play(
        fmt::format("include {} {}", (support::sourceDir() / "tests/scenarios/include/lobby.steps").string(), account));
  }

  void play(const std::string& lines) {
    const std::filesystem::path file = folder.path() / "lines.scenario";
    // Returns only from play: after a failed write the test is marked as failed but goes on
    // without these steps.
    ASSERT_FALSE(base::Disk().replace(file, lines));
    for (const drive::Step& step : drive::readScenario(file)) steps.perform(rig, step);
  }

  Client& client() { return rig.client(); }

  /// The oldest first.
  std::vector<kivo::Layout> layouts(const std::string& name) {
    std::vector<kivo::Layout> found = client().ui.layouts();
    std::erase_if(found, [&](const kivo::Layout& layout) { return !layout.uri().ends_with(name + ".ccb"); });
    return {found.rbegin(), found.rend()};
  }

  // Keeps the pointer and copies the text only when called, so the word must outlive the callback,
  // as a literal does.
  routes::Callback note(const char* word) {
    return [this, word] { answers.emplace_back(word); };
  }

  // Declared before the rig, whose initialiser takes the folder's path; the reverse order of
  // destruction also ends the rig before the folder.
  base::TempDir folder;
  std::vector<std::string> answers;
  drive::Steps steps;
  drive::Rig rig{{.installation = {support::buildDir() / "res", support::buildDir() / "content"},
                  .dataDir = folder.path(),
                  .outDir = folder.path()}};
};

TEST_F(ShopTest, TwoTapsChargeOnceAndTheRecordFollowsAfterTheShopHasGone) {
  signIn("rmb=500 guide.4=1");
  routes::Shop route;
  route.mode = routes::Shop::Tab::Chalks;
  const base::Agent shop = client().navigator.open(client().navigator.currentAgent(), route);
  play("wait-button btf_midbt28green_skill1__BUY");

  const kivo::Layout main = layouts("class_shopmain").at(0);
  // No step runs between the two taps, so the second comes before the reply to the first. One
  // charge of 50 gems leaves 450 of the 500; two would leave 400.
  main.fire("btf_midbt28green_skill1__BUY");
  main.fire("btf_midbt28green_skill1__BUY");
  // This starts downloads, which will outlive the shop too.
  main.fire("btt_gem");
  // The reply arrives during the run below, when the shop is gone, so the record cannot depend on
  // the shop to be brought up to date.
  shop.remove();
  play("run 3\nexpect-sent shop.buy 1\nexpect-record rmb 450\nexpect-record skill.1 5\nexpect-balances");
}

TEST_F(ShopTest, RowsBuiltUnderAnOpenOneLeaveRoomForItAndTheLightFollowsTheAvatar) {
  signIn("guide.4=1");
  play("tap btt_cue\ntap btt_face\ntap bt_on 2\ntap btf_midbt28blue__USE\nwait-text Avatar Updated!");
  EXPECT_EQ(layouts("class_shopfacelevel").size(), 8);
  play("drag 400 500 400 70\ndrag 400 500 400 70\nrun 2");

  const std::vector<kivo::Layout> rows = layouts("class_shopfacelevel");
  ASSERT_EQ(rows.size(), 11);
  for (int i = 0; i < 11; ++i) {
    const kivo::Layout& row = rows.at(static_cast<std::size_t>(i));
    // Rows lie 109 apart from 60, and those after the open row 1 move by a further 128: row 1 is
    // at 169, row 2 at 60 + 218 + 128 = 406.
    EXPECT_DOUBLE_EQ(row.node("layer_bg").y(), 60 + 109 * i + (i > 1 ? 128 : 0)) << i;
    EXPECT_EQ(row.node("img_facelight_on").visible(), i == 1) << i;
  }
}

TEST_F(ShopTest, APurchaseSucceedsEvenIfItsBonusIsRefused) {
  signIn("gold=1000 ticket=0");
  // The server then finds no purchase to grant the bonus for.
  rig.servers().world().database.define(
      "CREATE TRIGGER forget AFTER INSERT ON purchases BEGIN DELETE FROM purchases; END");
  // The chips arrive, 1000 + 1800 = 2800, while the ticket count stays at 0 because the trigger
  // emptied the table before the bonus was asked for.
  play(R"(open ui.mode_temporary_buychip
          tap btf_midbt28green_chip1__BUY
          tap btt_buy
          wait-text You have successfully buyChips
          expect-sent guide.finish 1
          expect-record gold 2800
          expect-record ticket 0
          expect-balances)");
}

TEST_F(ShopTest, AnAchievementEarnedByShoppingIsShownAndGivesTheShopBack) {
  signIn("gold=800 guide.4=1 cue.4=1 cue.5=1 cue.9=1");
  play(R"(tap btt_cue
          tap bt_on 3
          tap btf_midbt28green__BUY
          wait-text Cue Collector
          expect-no-button btt_back
          tap btt_exit1
          wait-button btt_back)");
}

// With 4 of the 5 gems needed, the first yes leads to the gem shop and sends no purchase. After
// the account is set to 0, the next yes is refused. The last pays 5 of 104, which leaves 99, and
// only then does the prompt answer.
TEST_F(ShopTest, BuyNowStaysThroughATopUpAndARefusal) {
  signIn("rmb=4 guide.4=1");
  buyNow(client(), QuickBuy::Video, client().navigator.currentAgent(), client().configs.shop().video.at(31), note("ok"),
         note("cancel"));
  play(R"(wait-text Would you like to buy video for 5 Gems?
          tap btt_menu3_yes
          tap btf_midbt28yellow_gem1__BUY
          tap btt_buy
          tap btt_exit1
          tap btt_exit
          expect-sent shop.buy 0
          account rmb=0
          tap btt_menu3_yes
          wait-text Fail in buying
          account rmb=104
          tap btt_menu3_yes
          wait-no-text Would you like
          expect-record rmb 99
          expect-record video.31 1
          expect-balances)");
  EXPECT_THAT(answers, ElementsAre("ok"));
}

TEST_F(ShopTest, PayNowAnswersOnceWhicheverWayItEnds) {
  signIn("gold=1000 rmb=3");
  const auto ask = [this](const std::string& button) {
    payNow(client(), client().navigator.currentAgent(), client().configs.shop().buy, 3, note("ok"), note("cancel"));
    play("wait-text gems to purchase45\ntap " + button + "\nrun 2");
  };
  ask("btt_exit");
  ask("btt_menu3_yes");
  play("expect-account gold 1045\nexpect-record gold 1045");
  // The second prompt spent the 3 gems, so this one is refused; unlike in buyNow, a refusal ends
  // the prompt with cancel.
  ask("btt_menu3_yes");
  play("expect-text Fail in buying");
  EXPECT_THAT(answers, ElementsAre("cancel", "ok", "cancel"));
}

}  // namespace
}  // namespace rozu
