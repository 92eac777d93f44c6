/*
 * Stands in for Facebook with fixed answers and a staged refusal. Sharing and inviting first ask
 * whether the account is bound; if so they succeed at once, otherwise they go through `bindFB`,
 * which shows a dialog after a delay.
 */
#include "game/services/facebook/stub_facebook.h"

#include "base/log.h"
#include "game/net/network.h"
#include "game/shell/debug_switches.h"

namespace rozu {
namespace {

constexpr base::Seconds kRefusalDelay = 1;
constexpr int kSampleScore = 10;

// A failure is still an answer: `FriendList` waits for `getInfo` before its ranking is complete,
// and falls back to the player's game record when this error comes.
template <class Answer>
void unsupported(const OnReply<Answer>& onReply) {
  notify(onReply, protocol::failure<Answer>("unsupported"));
}

}  // namespace

bool StubFacebook::isOpened() const { return environment().debugcfg.facebook; }

void StubFacebook::bindFB(OnDone done) {
  environment().frontEnd.screenAgent().setTimeout(kRefusalDelay, [this, done = std::move(done)] {
    // Choosing this logs the session out and loads the relink without calling `done`; the other
    // handler is the one that answers, with `kDeclined`.
    const auto leaveAccount = [this] {
      environment().network.session.logout();
      environment().frontEnd.loadRelink();
    };
    environment().frontEnd.showCannotBind(leaveAccount, [done] { notify(done, kDeclined); });
  });
}

void StubFacebook::share(const std::optional<Story>& /*story*/, OnShared onShared) {
  askIfBound([this, onShared = std::move(onShared)](bool bound) {
    // Claimed ahead of the check, so the award depends neither on being bound nor on how the
    // dialog ends.
    claimShareAward();
    if (bound) return notify(onShared, std::nullopt, "");
    bindFB([onShared](const auto& error) { notify(onShared, error, ""); });
  });
}

void StubFacebook::sendInvite(const std::optional<std::string>& /*text*/, OnDone done) {
  askIfBound([this, done = std::move(done)](bool bound) { bound ? notify(done, std::nullopt) : bindFB(done); });
}

void StubFacebook::getInfo(OnReply<graph::PersonReply> onReply) { unsupported(onReply); }
void StubFacebook::getUserInfo(OnReply<graph::PersonReply> onReply) { unsupported(onReply); }

void StubFacebook::getFriendsList(OnReply<graph::FriendsReply> onReply) {
  // The mixed `installed` flags feed both lists of `FriendList`: 1, 3 and 5 enter the ranking,
  // while 2, 4 and 6 land among those to invite.
  notify(onReply, protocol::success(graph::Friends{{{"1", "Ada Sample", true},
                                                    {"2", "Ben Sample", false},
                                                    {"3", "Cleo Sample", true},
                                                    {"4", "Dev Sample", false},
                                                    {"5", "Eva Sample", true},
                                                    {"6", "Finn Sample", false}}}));
}

void StubFacebook::getScores(OnReply<graph::ScoresReply> onReply) {
  // `updateScores` answers with this list too, whatever score it was given.
  notify(onReply, protocol::success(graph::Scores{{{.user = {"1", "Ada Sample"}, .score = kSampleScore}}}));
}

void StubFacebook::getScoresList(OnReply<graph::ScoresReply> onReply) { unsupported(onReply); }

void StubFacebook::getPicture(const std::string& /*id*/, OnReply<graph::PictureReply> onReply) { unsupported(onReply); }

void StubFacebook::makeTestText(const std::string& text) { base::log("[FB]:{}", text); }

}  // namespace rozu
