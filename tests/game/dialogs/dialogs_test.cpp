/*
 * Drives the game's dialogs as a player would: a test opens one, lets scheduler time pass, taps
 * buttons by name or caption, and compares the callbacks collected in `events` with the expected
 * order. Nothing moves on its own. run() carries a dialog through its coming in or going out, and
 * requests to the content server wait until a test has them answered. The pack tests add stored
 * index files to this, so that an offer finds packs still to be fetched.
 */
#include "base/log.h"
#include "game/dialogs/dialog_rig.h"
#include "game/dialogs/pack_offer.h"
#include "game/dialogs/reward.h"
#include "game/shell/routes/boot.h"

namespace rozu {
namespace {

TEST_F(DialogTest, EveryRowShowsItsTextAndEachOfItsButtonsAnswers) {
  for (const DialogDefinition& row : dialogs.catalogue()) {
    if (row.layer) continue;
    // Pairs each button a row may have with the callback it must cause; `no` and `exit` both mean
    // cancel. Every button gets a dialog of its own, since an answer closes it.
    const std::pair<std::optional<std::string>, std::string> buttons[] = {
        {row.yes, "ok"}, {row.yes1, "ok1"}, {row.no, "cancel"}, {row.exit, "cancel"}};
    for (const auto& [button, answer] : buttons) {
      if (!button) continue;
      SCOPED_TRACE(fmt::format("{} {}", row.id, *button));
      open({.id = DialogId{row.id},
            .font_word = "Body",
            .achievementid = 7,
            .ok = note("ok"),
            .ok1 = note("ok1"),
            .cancel = note("cancel"),
            .overCallback = note("over")});
      content.answerAll();
      // A row with a text of its own shows the caller's "Body" in its place, and a row without one
      // must not show it. A row whose text is present but empty passes both lines unchecked.
      EXPECT_TRUE(row.font_word.value_or("").empty() || shows("Body"));
      EXPECT_TRUE(row.font_word || !shows("Body"));
      tap(*button);
      run();
      // The exchange empties `events` for the next button. "over" has to follow the answer, not
      // come before it.
      EXPECT_EQ(std::exchange(events, {}), (Events{answer, "over"}));
      EXPECT_FALSE(dialogs.anyOpen());
    }
  }
  // One root is left, as the screen's own tap catcher needs; a dialog that left its touch root
  // behind would raise the count.
  EXPECT_EQ(ui.touchTree().rootCount(), 1U);
  EXPECT_THROW(dialogs.open({.id = DialogId{12005}}), std::out_of_range);
}

TEST_F(DialogTest, IsModalUntilItLeavesAndDeafUntilItHasArrived) {
  dialogs.open({.id = DialogId::LeaveGame, .ready = [&](Dialog&) { note("ready")(); }, .ok = note("ok")});
  // 0.4 s is half of kSettle, so the dialog is still on its way in. tap() finds LEAVE, yet no "ok"
  // follows, and the tap in the corner is kept from the screen as well.
  run(0.4);
  tap("LEAVE");
  tapAt({5, 5});
  EXPECT_EQ(screenTaps, 0);
  run();
  EXPECT_EQ(events, Events{"ready"});

  // No time passes between these two taps: once LEAVE has answered, the very next tap already
  // reaches the screen.
  tap("LEAVE");
  tapAt({5, 5});
  EXPECT_EQ(screenTaps, 1);
}

TEST_F(DialogTest, LogsEachButtonItBindsAndATapBesideThem) {
  Events lines;
  base::tapLog([&lines](std::string_view line) {
    if (line.starts_with("[dialog]")) lines.emplace_back(line);
  });
  dialogs.open({.id = DialogId::LeaveGame});
  run(0.1);
  EXPECT_EQ(lines, Events{}) << "bound before it has come in";
  run();
  tapAt({5, 5});
  // The sink holds a reference to the local `lines`, so it is replaced before the test returns.
  base::tapLog({});
  EXPECT_EQ(lines, (Events{"[dialog] binds btf_midbt40red_menu1__LEAVE", "[dialog] binds btf_midbt40green_menu1__PLAY",
                           "[dialog] a tap beside the buttons"}));
}

TEST_F(DialogTest, AGuardedButtonIsDeadWhileItsAnswerIsPendingAndTheDialogLeavesOnce) {
  std::vector<DialogAnswer> asked;
  open({.id = DialogId::QuickBuy,
        .cancel = note("cancel"),
        .waitOk = [&](DialogAnswer answer) { asked.push_back(std::move(answer)); },
        .overCallback = note("over")});
  tapWhileAnswerPending("btt_menu3_yes", asked);
  ASSERT_EQ(asked.size(), 2U);

  // asked[0] was spent on staying open and asked[1] is still pending. The exit button works all
  // the same and starts the dialog leaving, so neither later close() may run its callback: not the
  // one made before run(), nor the one after the dialog has gone.
  tap("btt_exit");
  asked[1].close(note("late"));
  run();
  asked[1].close(note("later still"));
  run();
  EXPECT_EQ(events, (Events{"cancel", "over"}));
}

TEST_F(DialogTest, APriceButtonShowsTheGivenNumberElseTheCostOfTheGoods) {
  const protocol::Goods goods{.pay = protocol::Currency::Gems, .cost = 250};
  open({.id = DialogId::QuickBuy, .price = goods});
  run();
  EXPECT_TRUE(shows("250"));
  open({.id = DialogId::QuickBuy, .num = 7, .price = goods});
  run();
  EXPECT_TRUE(shows("7"));
  // The first dialog was never closed, so its 250 is still there to be counted. A count of 2 would
  // mean that the second dialog shows the cost as well as the given 7.
  EXPECT_EQ(timesShown("250"), 1);
}

TEST_F(DialogTest, NetworkDialogsNeverStackAndOneRetryCompletesEveryCaller) {
  content.down = true;
  dialogs.openNetworkDialog(DialogId::NoNetwork, note("first"), note("never"));
  // Asked for while the first dialog is up, so it only joins the wait for RETRY. Its callback
  // opens a network dialog from within that completion, which must bring up a fresh one and not be
  // lost.
  dialogs.openNetworkDialog(DialogId::NewVersion,
                            [&] { dialogs.openNetworkDialog(DialogId::NoNetwork, note("again")); });
  // The server is down, so this download fails. Its callback hears nothing of that: it waits for
  // the same RETRY and later reports "downloaded" once.
  packs.downloadFile("img_face2.png", [&](const UpdateError& error) { note(error.value_or("downloaded"))(); });
  content.answerAll();
  run();
  EXPECT_EQ(timesShown("NO NETWORK"), 1);

  content.down = false;
  tap("RETRY");
  run();
  content.answerAll();
  EXPECT_EQ(events, (Events{"first", "downloaded"}));
  run();
  tap("RETRY");
  run();
  EXPECT_EQ(events.back(), "again");
  EXPECT_FALSE(dialogs.anyOpen());
}

// The network dialog outlives the change of screen, while LeaveGame belongs to the screen and
// vanishes with it, calling neither cancel nor over.
TEST_F(DialogTest, AChangeOfScreenClosesTheScreensDialogsAndKeepsTheOthersInFront) {
  dialogs.openNetworkDialog(DialogId::NoNetwork, note("retry"));
  open({.id = DialogId::LeaveGame, .cancel = note("cancel"), .overCallback = note("over")});
  changeScreen();
  EXPECT_FALSE(shows("LEAVE GAME"));
  EXPECT_TRUE(shows("NO NETWORK"));

  const base::Agent screen = engine.director().currentRuntimeAgent();
  // A stage made after the change would lie above the network dialog if order of creation decided.
  // The tap at (5, 5) must reach neither this catcher nor the screen's.
  ui.tapCatcher(screen, host.display().newStage2D(), note("a late stage"));
  tick();
  tapAt({5, 5});
  tap("RETRY");
  run();
  EXPECT_EQ(screenTaps, 0);
  EXPECT_EQ(events, Events{"retry"});
}

TEST_F(DialogTest, ALoginErrorLeadsToTheLoginChoice) {
  // An empty handler is enough for Relink to become the current screen.
  engine.director().add<routes::Relink>([](const base::Agent&, routes::Relink) {});
  dialogs.loginError();
  run();
  tap("btt_exit1");
  run();
  EXPECT_TRUE(engine.director().isCurrent<routes::Relink>());
  EXPECT_FALSE(dialogs.anyOpen());
}

TEST_F(DialogTest, TheRefusalNoteLeavesByItselfWithoutAnAnswer) {
  open({.id = DialogId::ChallengeRefused, .ok = note("ok"), .overCallback = note("over")});
  // open() has already run 0.8 s, so the note is still up at 4.8 s and has to be gone by 5.8 s.
  run(4);
  EXPECT_TRUE(dialogs.anyOpen());
  run(1);
  EXPECT_EQ(events, Events{"over"});
}

TEST_F(DialogTest, PromisesAnAwardForTheFirstThreeSharesOnly) {
  const auto prize = [](Dialog& dialog) {
    showReward(dialog, "You won", " ticket x 2", {.frame = "ui_ingamepublic_ticket.png"});
    playRewardBurst(dialog);
  };
  // The promise depends on fbShareAward: 200 at 0, 100 at 2, and no share layer at 3. Changing the
  // screen between openings removes the last dialog, whose texts would otherwise still satisfy
  // shows().
  userinfo.fbShareAward = 0;
  open({.id = DialogId::SpinPrize});
  EXPECT_TRUE(shows("Share to facebook and you will get 200")) << "what the first share pays";
  changeScreen();
  userinfo.fbShareAward = 2;
  open({.id = DialogId::SpinPrize, .pre = prize});
  EXPECT_TRUE(shows("Share to facebook and you will get 100") && shows(" ticket x 2"));
  changeScreen();
  userinfo.fbShareAward = 3;
  open({.id = DialogId::SpinPrize});
  // The layer stays in the tree and is only hidden, so at(0) still finds it.
  EXPECT_FALSE(kivo::liveSymbols(ui, "layer_sharereward").at(0)->node().visible());
}

TEST_F(DialogTest, TheSettingsPageStoresEachTapAtOnce) {
  record.setSoundOn(false);
  open({.id = DialogId::GameSettings});
  // FAST is tapped twice because it is a choice and not a switch: the second tap must leave it
  // chosen.
  for (const char* control : {"bt_music", "bt_sound", "bt_shake", "FAST", "FAST"}) tap(control);

  // A second Record over the same files sees only what has been stored, and the dialog is still
  // open at this point.
  const Record stored(files);
  EXPECT_FALSE(stored.isMusicOn() || stored.isTouchOn());
  EXPECT_TRUE(stored.isSoundOn());
  EXPECT_EQ(stored.getPoolControl(), AimSpeed::Fast);
  run(0.3);
  EXPECT_TRUE(shows("Currently disabled"));
}

// Two packs wait to be fetched: "one" with a single picture and "two" with two, three files in
// all.
class PackOfferTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The order matters: content.index is written out after publish(), and init() runs last
    // because `packs` was built before these files existed. local.index names only the index
    // itself, so the three pictures count as missing.
    content.publish(std::numeric_limits<Revision>::max(), {"extraRes/a.png", "extraRes/b.png", "extraRes/c.png"});
    store("cache2/ruvedirido.idx", formatIndex(content.index));
    store("cache2/local.index", formatIndex({{"ruvedirido.idx", std::numeric_limits<Revision>::max()}}));
    store("cache2/launcher/resList.json",
          R"({"one": ["extraRes/a.png"], "two": ["extraRes/b.png", "extraRes/c.png"]})");
    store("cache2/launcher/downloadList.json", R"(["one", "two"])");
    packs.init();
  }

  // Ties the offer to the current screen, so it has to be called again after a change of screen.
  void offer() {
    callDlc(dialogs, engine.director().currentRuntimeAgent(), note("confirm"), note("cancel"), "Lessons");
  }
};

TEST_F(PackOfferTest, DownloadsBehindAProgressBarAndThenNeverAsksAgain) {
  offer();
  run();
  tap("LATER");
  run();
  offer();
  run();
  tap("DOWNLOAD");
  // One of the three files has arrived, hence "loading 1/3", and LATER is no longer there to tap.
  content.answerOne();
  EXPECT_TRUE(shows("loading 1/3"));
  EXPECT_FALSE(tryTap("LATER"));
  content.answerAll();
  // The dialog lingers after the last file: 0.5 s later "confirm" has not been called, and the
  // next run() brings it.
  run(0.5);
  EXPECT_EQ(events, Events{"cancel"});
  run();
  // With both packs present there is no dialog, and "confirm" comes at once, without a run().
  // LATER reported nothing, the download its start and its end.
  offer();
  EXPECT_EQ(events, (Events{"cancel", "confirm", "confirm"}));
  EXPECT_EQ(reports, (Events{"DLC|Touch Button|Lessons|0", "DLC|DLC Complete|Lessons|0"}));
}

TEST_F(PackOfferTest, FinishesQuietlyWhenItsScreenHasGone) {
  offer();
  run();
  tap("DOWNLOAD");
  // Closes the dialog but not the download: both packs still arrive, while neither callback of the
  // departed screen is called.
  changeScreen();
  content.answerAll();
  run(2);
  EXPECT_TRUE(packs.check("two"));
  EXPECT_FALSE(dialogs.anyOpen());
  EXPECT_EQ(events, Events{});
}

}  // namespace
}  // namespace rozu
