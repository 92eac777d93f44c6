/*
 * Plays the challenge banners, the news dialog, the player faces and the waiting effects against a
 * rig whose time moves only when a test runs it. Callbacks add their names to a list of events, so
 * a test can tell which answer came, how often and in what order. Pictures and downloads are held
 * back until the test delivers them, which lets it choose late or crossed answers.
 */
#include "base/random.h"
#include "game/dialogs/challenge_banner.h"
#include "game/dialogs/dialog_rig.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/news_dialog.h"
#include "game/dialogs/waiting.h"

namespace rozu {
namespace {

class ChallengeTest : public DialogTest {
 protected:
  void challenge(DialogId id, int club, const std::string& name) {
    showChallengeBanner(dialogs, host.root(), {.nickname = name},
                        {id, club, note(name + " ok"), note(name + " cancel")});
  }
};

TEST_F(ChallengeTest, EachUnansweredChallengeRefusesItselfAndLeavesNothingBehind) {
  // The first challenge has stood for 29 seconds when both are looked for, and for 31 when its
  // refusal is expected. The second came 10 seconds later, survives the change of screen and
  // refuses itself 10 seconds after the first.
  challenge(DialogId::Invited, 3, "*7");
  run(10);
  challenge(DialogId::AcceptedInGame, 99, "Ann");
  changeScreen();
  run(19);
  EXPECT_TRUE(shows("Guest7") && shows("challenged you at london") && shows("accept challenged you at hawaii"));
  EXPECT_TRUE(shows(std::to_string(configs.club().at(3).prizepool)));
  run(2);
  EXPECT_EQ(events, Events{"*7 cancel"});
  run(10);
  EXPECT_EQ(events, (Events{"*7 cancel", "Ann cancel"}));
  // The banners must take their touch areas with them, leaving one root.
  EXPECT_EQ(ui.touchTree().rootCount(), 1U);
}

TEST_F(ChallengeTest, AnswersOnceAndOnlyAfterItsEntrance) {
  challenge(DialogId::InvitedInGame, 2, "Ann");
  run(0.6);
  EXPECT_FALSE(tryTap("PLAYNOW"));
  // This brings the banner to 29.8 seconds, just before it would refuse itself. The run after the
  // tap passes that moment, and no cancel may follow the answer.
  run(29.2);
  tap("PLAYNOW");
  run(2);
  EXPECT_EQ(events, Events{"Ann ok"});
}

class NewsTest : public DialogTest {
 protected:
  void openNews(NewsTab tab) {
    // The page is answered at once, so any delay before it shows comes from the dialog itself.
    host.nativeViews().setPageFetcher([](const std::string&, const auto& done) { done("<p>Bulletin</p>"); });
    openNewsDialog(dialogs, engine.director().currentRuntimeAgent(), tab, note("closed"));
  }
};

TEST_F(NewsTest, OnlyTheFirstPosterLinksAndTheArrowsStopAtTheEnds) {
  openNews(NewsTab::Activity);
  run();
  // There are two posters: the second tap to the right changes nothing, and the poster reached has
  // no link.
  for (const char* button : {"bt_arrow_r", "bt_arrow_r", "bt_achivity_poster"}) tap(button);
  EXPECT_EQ(host.recording().openedUrls, Events{});
  // One step left is already back at the first poster, and the next stays there, so both poster
  // taps open the address.
  for (const char* button : {"bt_arrow_l", "bt_achivity_poster", "bt_arrow_l", "bt_achivity_poster"}) tap(button);
  EXPECT_EQ(host.recording().openedUrls, Events(2, settings.communityUrl));
  tapAt({5, 5});
  // A tap beside the buttons must not fall through to the screen below.
  EXPECT_EQ(screenTaps, 0);
  tap("btt_exit");
  run();
  EXPECT_EQ(events, Events{"closed"});
}

TEST_F(NewsTest, TheWebViewOpensAfterTheEntranceAndGoesWithItsTabOrItsScreen) {
  openNews(NewsTab::Notice);
  tick(2);
  EXPECT_FALSE(shows("Bulletin"));
  run();
  EXPECT_TRUE(shows("Bulletin") && shows("See More"));
  tap("bt_achivity");
  EXPECT_FALSE(shows("Bulletin") || shows("See More"));
  tap("bt_notice");
  tick();
  EXPECT_TRUE(shows("Bulletin"));
  changeScreen();
  EXPECT_FALSE(shows("Bulletin"));
}

class FacesTest : public DialogTest {
 protected:
  FBFace facesWithFacebook() {
    // Keeps the callback instead of answering, so that a test can deliver pictures in the order it
    // likes. It is set before the environment is handed to FBFace.
    environment.facebookPicture = [this](const std::string& id, auto show) { pictures[id] = std::move(show); };
    return FBFace(environment);
  }

  [[nodiscard]] bool faceIs(std::string_view uri) {
    const auto images = node.children();
    // Exactly one image is asked for, so a new face laid over an old one fails too.
    return images.size() == 1 && images[0].presentation<kivo::Image>()->texture() == host.resources().texture(uri);
  }

  static constexpr const char* kSomePicture = "res://ani/ui/img_face_raduzu.png";
  std::map<std::string, std::function<void(const std::string&)>> pictures;
  // Stands after the map of pictures because members are initialised in order, and the callback
  // set here writes to that map.
  FBFace faces = facesWithFacebook();
  kivo::Node node = stage.newNode();
};

TEST_F(FacesTest, APickedAvatarReplacesTheDefaultFaceOnceItIsDownloaded) {
  updateInfoEvent.add(note("changed"));
  faces.newFace(host.root(), node, {.current_icon = 2});
  EXPECT_TRUE(faceIs("res://ani/ui/img_face0.png"));
  content.answerAll();
  tick();
  EXPECT_TRUE(faceIs("res://ani/img_head/img_face2.png"));
  EXPECT_EQ(events, Events{"changed"});

  // Numbers that are not ours give the default face, and never become a file name.
  for (const int unknown : {11, 999, -2}) {
    // Puts the picked face back first, now without a download, so that the default seen next
    // cannot be left over from the round before.
    faces.newFace(host.root(), node, {.current_icon = 2});
    EXPECT_TRUE(faceIs("res://ani/img_head/img_face2.png"));
    const std::size_t asked = content.asked.size();
    faces.newFace(host.root(), node, {.current_icon = unknown});
    EXPECT_TRUE(faceIs("res://ani/ui/img_face0.png")) << unknown;
    // An unknown number must not even be asked of the content server.
    EXPECT_EQ(content.asked.size(), asked) << unknown;
  }
}

TEST_F(FacesTest, OnlyTheLatestRequestForANodeCounts) {
  faces.newFace(host.root(), node, {.fbid = "first"});
  faces.newFace(host.root(), node, {.fbid = "second"});
  // The answer to the replaced request comes late and must change nothing.
  pictures["first"](kSomePicture);
  EXPECT_TRUE(faceIs("res://ani/ui/img_face0.png"));
  pictures["second"](kSomePicture);
  EXPECT_TRUE(faceIs(kSomePicture));

  faces.newFace(host.root(), node, {.fbid = "third"});
  faces.newFace(host.root(), node, {.fbid = "third", .current_icon = 3});
  content.answerAll();
  // The picked avatar is already shown when the Facebook picture arrives, and must stay, although
  // both requests name the same player.
  pictures["third"](kSomePicture);
  EXPECT_TRUE(faceIs("res://ani/img_head/img_face3.png"));
}

TEST_F(DialogTest, EveryEffectWithALayoutOfItsOwnFindsItsNodes) {
  for (const char* name : {"achreward", "connecting", "endlessweek", "freechip", "randomplayer", "updating"}) {
    const std::string table = fmt::format("ani/effect/outgame/{}", name);
    ui.effect(table, host.root()).playOnce(engine.keyframes(table)->actions.begin()->first, note(name));
  }
  run(3.5);
  // One event for each of the six names: every effect found its layout and ended within the time.
  EXPECT_EQ(events.size(), 6U);
}

TEST_F(DialogTest, SpinnersTurnUntilTheyAreTakenDown) {
  const kivo::Effect spinner = flower(ui, stage, host.root());
  flowerOnce(ui, stage, host.root());
  ConnectDialog connecting(ui, host.root());
  connecting.clean = note("clean");
  run(2.5);
  EXPECT_TRUE(spinner.playing());
  // The two layouts are the spinner and the connect dialog; the flower that turns once has already
  // removed its own.
  EXPECT_EQ(ui.layouts().size(), 2U);
  spinner.remove();
  connecting.leave();
  // Leaving twice is allowed, and "clean" is still heard only once.
  connecting.leave();
  EXPECT_TRUE(ui.layouts().empty());
  EXPECT_EQ(events, Events{"clean"});
  EXPECT_FALSE(loadingHint(files, host.random()).empty());
}

}  // namespace
}  // namespace rozu
