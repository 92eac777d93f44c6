/*
 * Checks sign-in, binding, sharing, invitations, pictures and story texts against a Facebook
 * session that moves only when a call or a test moves it. Calls into the services end up in the
 * fake session's queues or state; the test answers the oldest entry or changes the state, and
 * settle() lets the scripted server reply. What callers are told gathers in heard in the order it
 * came, so the expected lists check that order too.
 */
#include "services_fixture.h"

namespace rozu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FacebookTest : ServicesTest {
  auto token(std::string name) {
    return [this, name](const std::string& text) { heard.push_back(name + ":" + text); };
  }
  void pretendBound() {
    server.answers["user.getAccountInfo"] = R"("FB":true)";
    network.user.getAccountInfo();
    settle();
  }
  void download(const std::string& address) {
    services->pictures.download(
        address, [this](const auto& err, const std::string& name) { heard.push_back(err ? *err : name); });
  }

  FakeFacebook& sdk = phone.session;
};

TEST_F(FacebookTest, EveryLoginIsAnsweredAndOnlyAnOpenSessionGivesAToken) {
  sdk.now = std::nullopt;
  services->facebook.login(token("no session"));
  sdk.now = FacebookState::Created;
  services->facebook.restore(token("nothing cached"));
  // A new login takes the place of the waiting one, which is answered at once with an empty token;
  // logging out does the same to the second.
  services->facebook.login(token("displaced"));
  services->facebook.login(token("logged out"));
  network.user.logout();
  sdk.now = FacebookState::CreatedTokenLoaded;
  services->facebook.restore(token("cached"));
  sdk.change(FacebookState::Opened);
  EXPECT_THAT(heard, ElementsAre("no session:", "nothing cached:", "displaced:", "logged out:", "cached:token"));
}

TEST_F(FacebookTest, ALoginWithATokenOnlyWaitsAndTheProfileIsAskedForOnlyWhileOpen) {
  sdk.now = FacebookState::Opening;
  services->facebook.loginWithToken("unread", token("displaced"));
  services->facebook.loginWithToken("", token("waiting"));
  EXPECT_EQ(sdk.now, FacebookState::Opening) << "it opens nothing";
  sdk.change(FacebookState::Opened);

  services->facebook.getUserInfo(note("profile"));
  EXPECT_THAT(sdk.graph.subjects, ElementsAre("/me"));
  EXPECT_THAT(sdk.parameters, ElementsAre(IsEmpty())) << "Facebook's default fields";
  sdk.graph.answer(R"({"id":"7","name":"Ann"})");
  sdk.now = FacebookState::Closed;
  // Outside an open session nothing is asked and the callback is not called, so closed is missing
  // from the list below.
  services->facebook.getUserInfo(note("closed"));
  EXPECT_EQ(sdk.graph.subjects.size(), 1);
  EXPECT_THAT(heard, ElementsAre("displaced:", "waiting:token", "profile:"));

  heard.clear();
  runOn(kivo::Os::Win32);
  services->facebook.loginWithToken("unread", token("stub"));
  services->facebook.getUserInfo(note("stub profile"));
  EXPECT_THAT(heard, ElementsAre("stub:", "stub profile:unsupported"));
}

TEST_F(FacebookTest, AFailedSwitchAfterARefusedBindLeadsToTheLoginError) {
  // Both requests are refused: the first refusal asks the player whether to switch, the yes sends
  // the session's token to user.loginFB, and its refusal shows the login error. The caller of
  // bindFB hears nothing on this path.
  server.answers["user.bindFB"] = server.answers["user.loginFB"] = R"("err":103)";
  services->facebook.bindFB(outcome("bind"));
  sdk.change(FacebookState::Opened);
  settle();
  player.yes();
  settle();
  EXPECT_THAT(player.shown, ElementsAre("cannot bind", "login error"));
  EXPECT_EQ(server.last("user.loginFB")["token"].text(), "token");
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(FacebookTest, OnlyAPostThatTheServerAwardsEarnsChips) {
  pretendBound();
  const auto share = [this](const FeedOutcome& ending) {
    services->facebook.share(std::nullopt, outcome("share"));
    sdk.feed.answer(ending);
    settle();
  };
  share({});
  share({.postId = {}, .error = "broken"});
  EXPECT_EQ(server.count("gift.FBShareAward"), 0);

  share({.postId = "p", .error = {}});
  server.reply("gift.FBShareAward", R"("err":107)");
  settle();
  EXPECT_EQ(network.userinfo.gold, 100);

  share({.postId = "p", .error = {}});
  // Changed between the request and its reply: the 200 gold and the new count of 1 must come from
  // the count sent, not from this 2.
  network.userinfo.fbShareAward = 2;
  server.reply("gift.FBShareAward");
  settle();
  EXPECT_EQ(network.userinfo.gold, 300) << "the award is that of the count which was sent";
  EXPECT_EQ(network.userinfo.fbShareAward, 1);
  EXPECT_THAT(heard, ElementsAre("share:1", "share:2", "share:", "share:"));
}

TEST_F(FacebookTest, AFailedLoginFailsAShareButNotAnInvitation) {
  pretendBound();
  sdk.now = FacebookState::Closed;
  services->facebook.share(std::nullopt, outcome("share"));
  sdk.change(FacebookState::ClosedLoginFailed);
  // An invitation is answered without error after either ending, yet only the opened session sends
  // one.
  for (const FacebookState ending : {FacebookState::ClosedLoginFailed, FacebookState::Opened}) {
    services->facebook.sendInvite(std::nullopt, outcome("invite"));
    sdk.change(ending);
  }
  EXPECT_THAT(heard, ElementsAre("share:1", "invite:", "invite:"));
  EXPECT_THAT(sdk.feed.subjects, IsEmpty());
  EXPECT_THAT(sdk.invitations, ElementsAre("Rozu Trevlo!"));
}

TEST_F(FacebookTest, TheStubAwardsEveryShareAndActsOutARefusal) {
  runOn(kivo::Os::Win32);
  server.answers["gift.FBShareAward"] = "";
  services->facebook.share(std::nullopt, outcome("share"));
  run(1.5);
  player.no();
  EXPECT_THAT(heard, ElementsAre("share:2"));
  EXPECT_EQ(network.userinfo.gold, 300);
}

TEST_F(FacebookTest, FivePictureLookUpsRunAndNoFailureKeepsASlot) {
  for (const char* id : {"1", "2", "3", "4", "5", "6", "7"}) services->facebook.getPicture(id, note(id));
  EXPECT_EQ(sdk.graph.subjects.size(), 5);
  // The first answer frees a slot, and the newest waiting request takes it: 7 goes before 6.
  sdk.graph.answer(R"({"data":{"url":"u"}})");
  EXPECT_EQ(sdk.graph.subjects.back(), "/7/picture");
  sdk.graph.answer(std::nullopt);
  sdk.graph.answer(R"({"error":{}})");

  sdk.now = FacebookState::Closed;
  // Failures are not remembered, so 2 and 3 are tried again and meet the closed session, while 1
  // is answered from the earlier result.
  for (const char* id : {"2", "3", "1"}) services->facebook.getPicture(id, note(id));
  EXPECT_THAT(heard, ElementsAre("1:", "2:facebook request failed", "3:facebook request failed",
                                 "2:facebook is closed!", "3:facebook is closed!", "1:"));
}

TEST_F(FacebookTest, PicturesAreDownloadedTwoAtATimeAndOnce) {
  // Only the scheme is changed to http, not the https in the path. The second address ends in the
  // same file name as the first, so it shares that download. The newest waiting one goes first
  // here too, hence d before c.
  for (const char* address : {"https://h/https/a", "http://other/a", "http://h/b", "http://h/c", "http://h/d"}) {
    download(address);
  }
  phone.downloads.answer({"bytes"});
  phone.downloads.answer({"", "404 Not Found"});
  EXPECT_THAT(phone.downloads.subjects, ElementsAre("http://h/https/a", "http://h/b", "http://h/d", "http://h/c"));
  EXPECT_THAT(heard, ElementsAre("@data://fbcache/a", "@data://fbcache/a", "404 Not Found"));
  EXPECT_EQ(device.stored("fbcache/a"), "bytes");

  runOn(kivo::Os::Android);
  phone.downloads = {};
  download("http://h/a");
  EXPECT_THAT(phone.downloads.subjects, IsEmpty()) << "the next run knows it";
  ASSERT_FALSE(files.remove("data://fbcache/a"));
  // The text after the last slash becomes the file name under fbcache, so an empty name, .. and a
  // name with a backslash fetch nothing.
  for (const char* address : {"http://h/a", "http://h/..", "http://h/", "http://h/..\\record.dat"}) download(address);
  EXPECT_THAT(phone.downloads.subjects, ElementsAre("http://h/a"));
}

TEST_F(FacebookTest, StoriesAreFilledInOrderAndEveryAchievementHasOne) {
  // The %s inside the first value must stay as it is; 42 belongs in the template's next place.
  EXPECT_EQ(services->shareTexts.rankup("100%s", 42).name,
            "I just beyond 100%s by 42 scores in the challenge! Who can beyond me?");
  for (const auto& achievement : configs.achievement().entries) {
    EXPECT_TRUE(services->shareTexts.achievement(achievement.id)) << achievement.id;
  }
  EXPECT_FALSE(services->shareTexts.achievement(999));
}

}  // namespace
}  // namespace rozu
