// Logging in with Facebook, binding it, finding its friends, and the awards for sharing.
//
// The only tokens that this server can check are the sandbox's, so without `--sandbox` it refuses them all.

#include <algorithm>
#include <stdexcept>

#include "base/disk.h"
#include "base/text.h"
#include "protocol/messages/rewards.h"
#include "protocol/sandbox.h"
#include "server/accounts/records.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

using protocol::sandbox::Directory;
using protocol::sandbox::Person;

Directory loadDirectory(const Options& options) {
  if (!options.sandbox) return {};
  const auto file = options.resourceDir / Directory::kFile;
  auto directory = protocol::fromJson<Directory>(base::readFile(file).value_or(""));
  if (!directory) throw std::runtime_error(file.string() + " is missing or malformed");
  return std::move(*directory);
}

class FacebookAccounts {
 public:
  explicit FacebookAccounts(World& world) : world_(world), directory_(loadDirectory(world.options)) {
    world.database.transact([this] {
      for (const Person& person : directory_.friends) keepPlaying(person);
    });
  }

  protocol::Login login(Caller& caller, std::string_view token) {
    const Person& profile = profileOf(token);
    const auto owner = ownerOf(profile.id);
    return enter(caller, profile, [&] { return owner ? *owner : world_.accounts.create().id; });
  }

  protocol::Login bind(Caller& caller, std::string_view token) {
    if (!caller.user) throw Refusal(kNotLoggedIn);
    const UserId user = *caller.user;
    const Person& profile = profileOf(token);
    // An account that took a second profile could no longer be reached with its first.
    require(world_.accounts.get(user).facebookId.empty() ? !ownerOf(profile.id) : ownerOf(profile.id) == user, kNotDue);
    return enter(caller, profile, [user] { return user; });
  }

  protocol::PlayerRecord recordOf(const std::string& facebookId) {
    const auto owner = playerOf(facebookId);
    if (!owner) throw Refusal(kNoSuchUser);
    return world_.accounts.record(*owner);
  }

  /// A page asks for as many records as a screen of friends needs at once, and no more. Each account is answered once,
  /// however often and by whichever ids it is named.
  protocol::PlayerRecords recordsOf(const protocol::UserGetFriendsInfo& request) {
    require(request.userids.size() + request.fbids.size() <= protocol::kRecordsPage, kBadArguments);
    std::vector<UserId> users;
    const auto add = [&users](std::optional<UserId> user) {
      if (user && std::ranges::find(users, *user) == users.end()) users.push_back(*user);
    };
    for (const std::string& userid : request.userids) add(base::parseNumber<UserId>(userid));
    for (const std::string& facebookId : request.fbids) add(playerOf(facebookId));
    protocol::PlayerRecords records;
    for (const UserId user : users) {
      if (auto record = world_.accounts.findRecord(user)) records.data.push_back(std::move(*record));
    }
    return records;
  }

 private:
  /// The account that plays as this profile; a sandbox friend is given one if need be.
  std::optional<UserId> playerOf(const std::string& facebookId) {
    if (const Person* person = directory_.find(facebookId)) keepPlaying(*person);
    return ownerOf(facebookId);
  }

  [[nodiscard]] const Person& profileOf(std::string_view token) const {
    const Person* profile = directory_.profileOf(token);
    if (profile == nullptr) throw Refusal(kBadCredential);
    return *profile;
  }

  std::optional<UserId> ownerOf(std::string_view facebookId) {
    Query row = world_.database.query("SELECT id FROM accounts WHERE facebookId = ? AND facebookId != ''", facebookId);
    return row.next() ? std::optional(row.integer(0)) : std::nullopt;
  }

  /// Ties `profile` to the account that `user` finds or makes, and logs in to that.
  protocol::Login enter(Caller& caller, const Person& profile, const std::function<UserId()>& user) {
    Account bound;
    std::string authid;
    world_.database.transact([&] {
      bound = world_.accounts.change(user(), [&](Account& account) { adopt(account, profile); });
      authid = world_.sessions.issueCredential(bound.id);
    });
    return world_.sessions.login(caller, bound, std::move(authid));
  }

  static void adopt(Account& account, const Person& person) {
    account.facebookId = person.id;
    account.facebookName = person.name;
    account.facebookLocation = person.location;
  }

  /// Sees that a stock friend who has the game has an account, under their Facebook id, and this week's score.
  void keepPlaying(const Person& person) {
    if (!person.game) return;
    const UserId user = parseUserId(person.id);
    if (!world_.accounts.find(user)) world_.accounts.create(user);
    world_.accounts.change(user, [&person, &game = *person.game](Account& account) {
      adopt(account, person);
      account.nickname = person.name;
      account.level = game.level;
      account.win = game.wins;
      account.total = game.matches;
      account.curscore = game.score;
      account.lastscore = game.lastscore;
    });
  }

  World& world_;
  Directory directory_;
};

// The request names the award, so one that is sent twice cannot earn two. Only a post to Facebook earns one.
void awardShare(Account& account, int number) {
  require(!account.facebookId.empty(), kNotDue);
  require(number == account.fbShareAward + 1 && number <= std::ssize(protocol::GiftFBShareAward::kChips), kNotDue);
  account.gold += protocol::GiftFBShareAward::kChips.at(static_cast<std::size_t>(account.fbShareAward++));
}

}  // namespace

void installFacebook(World& world) {
  world.database.define(
      "CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_facebook ON accounts (facebookId) WHERE facebookId != ''");
  auto& facebook = world.make<FacebookAccounts>(world);

  Commands& commands = world.commands;
  commands.serveAnybody<protocol::UserLoginFB>(
      [&facebook](Caller& caller, const auto& request) { return facebook.login(caller, request.token); });
  commands.serveAnybody<protocol::UserBindFB>(
      [&facebook](Caller& caller, const auto& request) { return facebook.bind(caller, request.token); });
  commands.serve<protocol::UserGetFBUserInfo>(
      [&facebook](UserId, const auto& request) { return facebook.recordOf(request.fbid); });
  commands.serve<protocol::UserGetFriendsInfo>(
      [&facebook](UserId, const auto& request) { return facebook.recordsOf(request); });
  commands.serve<protocol::UserFBId>([&world](UserId, const auto& request) {
    protocol::FacebookId id{world.accounts.get(parseUserId(request.userid)).facebookId};
    require(!id.fbid.empty(), kNoSuchUser);
    return id;
  });
  commands.serve<protocol::GiftFBShareAward>([&world](UserId user, const auto& request) {
    world.accounts.change(user, [&](Account& account) { awardShare(account, request.num); });
  });
}

}  // namespace server
