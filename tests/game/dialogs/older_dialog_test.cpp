// Also leaves older_dialog.png in the build folder: the older dialog with a friend's challenge, to look at.

#include "game/dialogs/older_dialog.h"

#include "base/disk.h"
#include "engine/host/bitmap.h"
#include "engine/host/display.h"
#include "engine/ui/widgets.h"
#include "game/dialogs/dialog_rig.h"

namespace rozu {
namespace {

// Adds an older dialog over the rig's catalogue and tips. The same `older` is shown several times
// within a test, so a test also proves that nothing of one showing carries over into the next.
class OlderDialogTest : public DialogTest {
 protected:
  /// What the warnings of the test said so far; they no longer fail it.
  std::string takeWarnings() {
    // Reading the log ends the capture, so a new one starts at once: TearDown() reads it again and
    // needs one in progress.
    std::string log = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    return log;
  }

  [[nodiscard]] bool layerShown(const OlderDialog& dialog, int layer) const {
    return dialog.layout().node(fmt::format("layer_{}", layer)).visible();
  }

  // Declared before `older`, so that the agent outlives the dialog that was given it.
  base::ScopedAgent agent{host.scheduler().root().child()};
  OlderDialog older{environment, tips, dialogs.catalogue(), agent};
};

TEST_F(OlderDialogTest, ShowsOneRowAfterAnotherAndEachAnswersByItsButton) {
  struct Case {
    DialogId id;
    int layer;
    const char* button;
    const char* answer;
  };
  // Layers 8 and 9 each serve two rows, once answered by play and once by reject, which shows that
  // the buttons follow the row now shown and not the one before.
  const Case cases[] = {{DialogId::InvitedInGame, 9, "bt_layer9_play", "ok"},
                        {DialogId::Invited, 8, "bt_layer8_reject", "cancel"},
                        {DialogId::AcceptedInGame, 9, "bt_layer9_reject", "cancel"},
                        {DialogId::Accepted, 8, "bt_layer8_play", "ok"},
                        {DialogId::NoEnergy, 1, "btt_exit", "cancel"}};
  EXPECT_FALSE(older.stage().onDisplay());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.id));
    // Carries the id, as in "FRIEND 6002" for Invited, so that a title left over from the previous
    // row cannot pass for this one.
    const std::string title = fmt::format("FRIEND {}", static_cast<int>(c.id));
    older.showDialog(
        {.id = c.id,
         .font_title = title,
         .font_word = "challenged you at Amsterdam",
         .ok = note("ok"),
         .cancel = note("cancel"),
         .overCallback = note("over")},
        [&](OlderDialog&) { note("pre")(); }, [&](OlderDialog&) { note("ready")(); });
    // Holds as soon as showDialog() returns, before any time has passed.
    EXPECT_TRUE(older.isActive());
    EXPECT_TRUE(older.stage().onDisplay());
    run();
    EXPECT_EQ(older.id(), static_cast<int>(c.id));
    EXPECT_TRUE(shows(title));
    EXPECT_TRUE(shows("challenged you at Amsterdam"));
    for (const int layer : {1, 8, 9}) EXPECT_EQ(layerShown(older, layer), layer == c.layer) << layer;
    if (c.id == DialogId::InvitedInGame) {
      EXPECT_FALSE(base::Disk().replace(support::buildDir() / "older_dialog.png", host.screenshot().encodePng()));
    }

    tap(c.button);
    run();
    // The whole life of one showing in order: "pre", then "ready", the answer, and "over" last.
    EXPECT_EQ(std::exchange(events, {}), (Events{"pre", "ready", c.answer, "over"}));
    EXPECT_FALSE(older.isActive());
    // Leaving also clears the arguments and the row, takes the stage off the display and hides the
    // layer, so the next case starts from nothing.
    EXPECT_FALSE(older.args() || older.cfg());
    EXPECT_FALSE(older.stage().onDisplay());
    EXPECT_FALSE(shows(title));
    EXPECT_FALSE(layerShown(older, c.layer));
  }
}

TEST_F(OlderDialogTest, AWaitingYesIsDeadUntilAnsweredAndTheDialogLeavesOnce) {
  std::vector<DialogAnswer> asked;
  older.showDialog({.id = DialogId::Invited,
                    .cancel = note("cancel"),
                    .waitOk = [&](DialogAnswer answer) { asked.push_back(std::move(answer)); },
                    .overCallback = note("over")});
  run();
  tapWhileAnswerPending("bt_layer8_play", asked);
  ASSERT_EQ(asked.size(), 2U);
  // asked[0] was used up by staying open, so this second answer closes the dialog. The repeated
  // close() finds it leaving and its callback is never run.
  asked[1].close(note("after"));
  asked[1].close(note("again"));
  run();
  EXPECT_EQ(std::exchange(events, {}), (Events{"after", "over"}));

  // The answers of the last dialog do nothing to the next one.
  older.showDialog({.id = DialogId::Accepted, .cancel = note("cancel")});
  run();
  asked[0].close(note("late"));
  run();
  EXPECT_TRUE(older.isActive());
  // Proves that the dialog is still alive to its own buttons after the stale answer, and not
  // merely active.
  tap("bt_layer8_reject");
  run();
  EXPECT_EQ(events, Events{"cancel"});
}

TEST_F(OlderDialogTest, NothingAnswersWhileItComesInAndWithOnlyselfOnlyItsButtonsDo) {
  older.showDialog({.id = DialogId::Invited, .ok = note("ok"), .cancel = note("cancel")});
  // 0.1 s is too early for any answer: the play button is not yet live, and a tap in the corner
  // does not get through to the screen.
  run(0.1);
  tapAt({5, 5});
  EXPECT_FALSE(tryTap("bt_layer8_play"));
  EXPECT_EQ(screenTaps, 0);
  run();
  // Once it has arrived, this dialog lets a tap beside its buttons through to the screen.
  tapAt({5, 5});
  EXPECT_EQ(screenTaps, 1);
  tap("bt_layer8_reject");
  run();

  // With onlyself the same tap is held back, so the count stays at 1 until the dialog has left and
  // then goes to 2.
  older.showDialog({.id = DialogId::Invited, .ok = note("ok"), .cancel = note("cancel"), .onlyself = true});
  run();
  tapAt({5, 5});
  EXPECT_EQ(screenTaps, 1);
  tap("bt_layer8_play");
  run();
  tapAt({5, 5});
  EXPECT_EQ(screenTaps, 2);
  EXPECT_EQ(events, (Events{"cancel", "ok"}));
}

TEST_F(OlderDialogTest, SentAwayWhileComingInItLeavesNothingDeafBehind) {
  older.showDialog({.id = DialogId::Invited, .ok = note("ok"), .overCallback = note("over")});
  run(0.1);
  // Leaving early runs the given callback and then "over", with no "ok". The screen must hear taps
  // again afterwards, and the next showing must work in full.
  older.leave(note("away"));
  run();
  EXPECT_EQ(std::exchange(events, {}), (Events{"away", "over"}));
  tapAt({5, 5});
  EXPECT_EQ(screenTaps, 1);

  older.showDialog({.id = DialogId::Invited, .ok = note("ok")});
  run();
  tap("bt_layer8_play");
  run();
  EXPECT_EQ(events, Events{"ok"});
}

TEST_F(OlderDialogTest, ARowThatCannotBeShownWarnsAndAnswersAsClosed) {
  // An id without a row makes Dialogs::open() throw; here it gives a warning, then cancel and
  // over, all before showDialog() returns.
  for (const DialogId id : {DialogId::LeaveMatch, DialogId{12005}}) {
    older.showDialog({.id = id, .ok = note("ok"), .cancel = note("cancel"), .overCallback = note("over")});
    // Taking the warnings also keeps these expected ones from failing the test in TearDown().
    EXPECT_THAT(takeWarnings(), testing::HasSubstr(fmt::format("cannot show row {}", static_cast<int>(id))));
    EXPECT_EQ(std::exchange(events, {}), (Events{"cancel", "over"}));
    EXPECT_FALSE(older.isActive());
    EXPECT_FALSE(older.stage().onDisplay());
  }
  tapAt({5, 5});
  EXPECT_EQ(screenTaps, 1);

  older.showDialog({.id = DialogId::Invited, .cancel = note("cancel")});
  // A second showing does not replace the first: it is refused with a warning and its cancel is
  // called at once. The first stays up and answers to its own reject button, which is why "second"
  // comes before "cancel".
  older.showDialog({.id = DialogId::Accepted, .cancel = note("second")});
  EXPECT_THAT(takeWarnings(), testing::HasSubstr("still shown"));
  run();
  tap("bt_layer8_reject");
  run();
  EXPECT_EQ(events, (Events{"second", "cancel"}));
}

TEST_F(OlderDialogTest, TheOlderSettingsSwitchMusicAndSoundTogetherAndDrawTheTouchAidOnEachTime) {
  record.setTouchPoint(false);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    older.showDialog({.id = DialogId::GameSettings, .cancel = note("cancel")});
    run();
    EXPECT_TRUE(shows("SETTING"));
    EXPECT_FALSE(shows("Music"));
    auto& aid = older.layout().get<kivo::Switch>("bt_shake");
    // The switch is drawn on although the stored aid is off, on both openings. One tap brings no
    // "Currently disabled", the second does and leaves the aid stored as off, so the next opening
    // starts from the same state.
    EXPECT_TRUE(aid.getState());
    tap("bt_shake");
    run();
    EXPECT_FALSE(shows("Currently disabled"));
    tap("bt_shake");
    run();
    EXPECT_TRUE(shows("Currently disabled"));
    EXPECT_FALSE(record.isTouchOn());

    // One switch for both settings, each opening flipping them once: off after the first, on again
    // after the second.
    tap("bt_sound");
    EXPECT_EQ(record.isSoundOn(), opening == 1);
    EXPECT_EQ(record.isMusicOn(), opening == 1);
    tap("btf_midbt28gray_control__SLOW");
    EXPECT_EQ(record.getPoolControl(), AimSpeed::Slow);
    // Moves the stored speed away from Slow, so that the tap on SLOW in the second opening has
    // something to change.
    record.setPoolControl(AimSpeed::Fast);
    tap("btt_exit1");
    run(3);
  }
  EXPECT_EQ(events, (Events{"cancel", "cancel"}));
}

TEST_F(OlderDialogTest, TheSettingDialogShowsTheLivePageAndOnlyItsCloseButton) {
  DialogSetting setting{environment, tips, dialogs.catalogue(), agent};
  record.setTouchPoint(false);
  setting.showDialog({.id = DialogId::GameSettings, .cancel = note("cancel")});
  run();
  EXPECT_TRUE(shows("Music"));
  // Unlike the older page, this one draws the stored value, which was set to off above.
  EXPECT_FALSE(setting.layout().get<kivo::Switch>("bt_shake").getState());
  // Music has a switch of its own here, so sound stays on.
  tap("bt_music");
  EXPECT_FALSE(record.isMusicOn());
  EXPECT_TRUE(record.isSoundOn());
  tap("bt_shake");
  EXPECT_TRUE(record.isTouchOn());
  tap("btt_exit1");
  run();
  EXPECT_EQ(events, Events{"cancel"});

  // This dialog refuses a row that `older` can show, in the same way as one it cannot: a warning,
  // then cancel without waiting.
  setting.showDialog({.id = DialogId::Invited, .cancel = note("refused")});
  EXPECT_THAT(takeWarnings(), testing::HasSubstr("cannot show row 6002"));
  EXPECT_EQ(events, (Events{"cancel", "refused"}));
}

}  // namespace
}  // namespace rozu
