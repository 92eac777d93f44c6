/*
 * Registers handlers on the session for pushed messages and turns what arrives into table moves,
 * prompts, signals or screen changes. Match moves go into the move queue, while rematch pushes
 * fire a signal and are also kept until collected or until a new match starts. A friend challenge
 * passes through a name look-up and a prompt; once taken, it ends the current match or asks its
 * holder to let go, and then loads matchmaking.
 */
#include "game/net/pushes.h"

#include <utility>

#include "base/log.h"
#include "game/shell/configurations.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/session.h"

namespace rozu {

using protocol::Fit;

template <class Push>
void Pushes::on(Fit worst, std::function<void(const Push&)> handle) {
  context_.session.registerModule(Push::kCommand, [worst, handle = std::move(handle)](protocol::JsonView fields) {
    if (const auto push = protocol::decodeAs<Push>(fields, worst)) {
      handle(*push);
    } else {
      base::log("[net] unusable push {}", Push::kCommand);
    }
  });
}

Pushes::Pushes(base::Agent agent, const RequestContext& context, UserRequests& user, PlayRequests& play,
               MoveQueue& moves)
    : agent_(std::move(agent)), context_(context), user_(user), play_(play), moves_(moves) {
  listenToMatches();
  listenToChallenges();
  on<protocol::AddAchievement>(Fit::Complete, [this](const auto& push) { earn(push.id); });
  on<protocol::Kick>(Fit::Partial,
                     [this](const auto&) { user_.logout([this] { context_.environment.screens.loadRelink(); }); });
}

// Hands the list over and leaves an empty one behind, so that each action is given out once.
std::vector<std::function<void()>> Pushes::getReapplyList() { return std::exchange(reapplyList_, {}); }

void Pushes::listenToMatches() {
  for (const MoveReader& reader : moveReaders()) {
    context_.session.registerModule(reader.cmd, [this, read = reader.read](protocol::JsonView push) {
      if (auto move = read(push)) moves_.add(std::move(*move));
    });
  }
  // A talk push skips the queue, so it can overtake moves still waiting there; with no match
  // attached it is dropped.
  on<protocol::Talk>(Fit::Complete, [this](const auto& push) {
    if (AttachedMatch* match = moves_.isNetListener()) match->talk(push.id);
  });
  on<protocol::CancelReplay>(Fit::Partial, [this](const auto&) { rematchPushed(onCancelReplay); });
  on<protocol::OtherReplay>(Fit::Partial, [this](const auto&) { rematchPushed(onOtherReplay); });

  // Whatever came before the reply belongs to an earlier match, whose "play.lose" would end this one.
  agent_.listen(play_.onMatchStart, [this] {
    moves_.clear();
    reapplyList_.clear();
  });
}

// Fires the signal for whoever listens now, and keeps a guarded action for a screen that collects
// it later. The action holds `signal` by reference, so pass only a member of this object.
void Pushes::rematchPushed(base::Signal<>& signal) {
  signal();
  reapplyList_.emplace_back(agent_.guard([&signal] { signal(); }));
}

void Pushes::listenToChallenges() {
  const NetworkScreens& screens = context_.environment.screens;
  // `inGame` is asked as the push arrives, before the look-up in `offer`, so the banner keeps to
  // that moment even if the match ends meanwhile.
  on<protocol::FriendGameApply>(Fit::Partial, [this, &screens](const auto& push) {
    offer({.userid = push.userid,
           .clubId = push.clubId,
           .banner = screens.inGame() ? ChallengeBanner::InvitedInGame : ChallengeBanner::Invited,
           .accept = [this, push](PlayRequests::OnMatch onReply) { play_.acceptFriendGame(push, std::move(onReply)); },
           .reject = [this, push] { play_.rejectFriendGame(push); }});
  });
  on<protocol::FriendGameApply2>(Fit::Partial, [this, &screens](const auto& push) {
    offer({.userid = push.userid,
           .clubId = push.clubId,
           .banner = screens.inGame() ? ChallengeBanner::AcceptedInGame : ChallengeBanner::Accepted,
           .accept = [this, push](PlayRequests::OnMatch onReply) { play_.acceptFriendGame2(push, std::move(onReply)); },
           .reject = [this, push] { play_.rejectFriendGame2(push); }});
  });
  on<protocol::FriendGameRejected>(Fit::Partial,
                                   [this](const auto&) { context_.environment.prompts.showChallengeRefused(); });
}

// Builds a first-round push from the notification, so that accepting takes the same path as for a
// pushed one. The banner keeps its default, `Invited`.
void Pushes::offerNotifiedChallenge(const std::string& userid, int clubId) {
  const protocol::FriendGameApply challenge{userid, clubId};
  offer({.userid = userid,
         .clubId = clubId,
         .accept = std::bind_front(&PlayRequests::acceptFriendGame, &play_, challenge),
         .reject = [] {}});
}

void Pushes::offer(const Challenge& challenge) {
  if (challenge.userid.empty() || !protocol::isClub(challenge.clubId)) {
    base::log("[net] unusable friend challenge");
    return;
  }
  // A look-up that fails costs the banner its name, but the challenge still stands.
  user_.getFriendUserInfo(challenge.userid, [this, challenge](protocol::PlayerRecord challenger) {
    // Set here so that the prompt and matchmaking get the right id even when the look-up has
    // failed.
    challenger._id = challenge.userid;
    context_.environment.prompts.showChallenge(
        challenge.banner, challenger, challenge.clubId,
        agent_.guard([this, challenge, challenger] { takeUp(challenge, challenger); }), agent_.guard(challenge.reject));
  });
}

void Pushes::takeUp(const Challenge& challenge, const protocol::PlayerRecord& challenger) {
  const auto toChallenge = [this, challenge, challenger] {
    context_.environment.screens.loadMatchmaking(
        {.clubIndex = challenge.clubId,
         .friendGame = routes::Matchmaking::FriendGame{challenger, challenge.accept, challenge.reject}});
  };
  if (AttachedMatch* match = moves_.isNetListener()) {
    match->leaveGame(agent_.guard([this] { moves_.removeNetListener(); }));
    // The match is given up, and the screen that would refresh the record after it is left at once.
    user_.get_info({}, true);
    return toChallenge();
  }
  // Accepting frees the player on the server, which would give up a match that this game has not shown yet.
  Release release{.then = agent_.guard(toChallenge)};
  // Listeners must answer during the signal, as `held` is read straight after it. `release` ends
  // with this call, so a listener that holds has to take its own copy of `then`; nothing loads
  // until it calls that.
  letGoForChallenge(release);
  if (!release.held) release.then();
}

// The record is marked and `onAchievement` fires even for an id that the configuration lacks; only
// the display needs the entry. A toast shows at once, even in a match. Other kinds wait in
// `achTip` during a match and go to `updateAchievement` outside one.
void Pushes::earn(int achievementId) {
  context_.userinfo.achievement[achievementId] = 1;
  onAchievement(achievementId);
  const protocol::Achievement* entry = context_.environment.configs.achievement().find(achievementId);
  if (entry == nullptr) return;
  if (entry->type == protocol::AchievementType::Toast) {
    context_.environment.prompts.showAchievementTip(achievementId);
  } else if (moves_.isNetListener() != nullptr) {
    context_.userinfo.achTip.push_back(achievementId);
  } else {
    updateAchievement(*entry);
  }
}

}  // namespace rozu
