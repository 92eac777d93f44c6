/*
 * Plays club matches from a scenario: joins them, takes turns on one or several devices, breaks
 * their connections and compares their tables with the referee's verdicts. A shot waits for the
 * selected device's turn, is planned for an intent and then played by touch, so whoever plays for
 * several devices must select the right one first. The flaky link and the verdict check are hooked
 * to the rig's tick and go on working while later steps run. Their state lives in the closures
 * that the steps hand over.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/random.h"
#include "drive/club_play.h"
#include "drive/shot_plan.h"
#include "drive/steps.h"
#include "game/client/clubs/club_packs.h"
#include "game/net/network.h"
#include "game/shell/routes/clubs.h"
#include "game/table/club/pool8.h"
#include "server/accounts/account.h"
#include "server/world.h"

namespace drive {
namespace {

using rozu::Pool8;

/// A match that takes more shots than this is going nowhere.
constexpr int kMostShots = 200;
/// The guide's step of the first club match.
constexpr int kFirstMatchStep = 15;

/// A computer can stay at the table for all eight balls, from its break on.
constexpr base::Seconds kComputersVisit = 300;

// Gives the match that the selected device is in, once it may play. The reference is into that
// device's game, so it is good only while the match lasts.
const Pool8& awaitOwnTurn(Rig& rig) {
  // Raises the patience to 300 seconds for this wait alone; a scenario that has asked for more
  // keeps its own value.
  const base::Seconds patience = std::exchange(rig.patience, std::max(rig.patience, kComputersVisit));
  rig.waitFor("the player's turn in a club match", [&] { return isToPlay(rig.device()); });
  rig.patience = patience;
  return *matchOn(rig.device());
}

void joinMatch(Rig& rig, const Step& step) {
  rozu::Client& client = rig.client();
  const int club = static_cast<int>(step.integer(0));
  // No road by touch reaches a table without its pictures, so the shortcut does not either.
  if (!rozu::hasClubPacks(client.packs, club)) throw Failure(fmt::format("club {} needs its packs: own-packs", club));
  // As the matchmaking screen does, a newcomer asks for the guided match.
  const bool newcomer = !client.network.guide.isGuideCompleted(kFirstMatchStep);
  // The step ends once the application is sent. The reply comes later, while the rig runs, so a
  // refusal surfaces in whatever step is then waiting.
  client.network.play.apply(club, newcomer, [&client](const protocol::MatchReply& reply) {
    if (reply.err) throw Failure("the application was refused: " + reply.err->text());
    client.navigator.load(rozu::routes::ClubMatch{{reply}});
  });
}

void playShot(Rig& rig, Intent intent) {
  const Pool8& game = awaitOwnTurn(rig);
  playPlannedShot(rig, game, planShot(game, intent));
}

void playMatch(Rig& rig, const Step& step) {
  std::map<std::string, Intent> intents;
  for (const std::string& word : step.words) {
    // "player=pot" splits into "player" and "pot". Without a mark, find gives npos and npos + 1 is
    // 0, so the whole word serves as both the device and the intent, and one of the two checks
    // refuses it.
    const std::size_t mark = word.find('=');
    intents[word.substr(0, mark)] = intentNamed(word.substr(mark + 1));
    if (!rig.devices().contains(word.substr(0, mark))) throw Failure("there is no device for " + word);
  }
  // The first listed device, by name, that passes the test, or end() if there is none. Devices
  // that the step does not list are not looked at.
  const auto firstWho = [&](const auto& test) {
    return std::ranges::find_if(intents, [&](const auto& entry) { return test(rig.devices().at(entry.first)); });
  };
  // Over means that none of the listed devices is at a table any more, not that the first of them
  // has left.
  const auto isOver = [&] { return firstWho(matchOn) == intents.end(); };
  // Remembered because the loop selects each shooter in turn; the steps that follow should act on
  // the same device as before.
  const auto selected = std::ranges::find(rig.devices(), &rig.device(), [](auto& entry) { return &entry.second; });

  // Must come before the loop: until a table is there, isOver() holds and the loop would end
  // without a shot.
  rig.waitFor("a club match", [&] { return !isOver(); });
  const base::Seconds patience = std::exchange(rig.patience, std::max(rig.patience, kComputersVisit));
  for (int shots = 0; !isOver(); ++shots) {
    if (shots == kMostShots) throw Failure("the match does not end");
    // The match may end while nobody has the turn, so both outcomes end the wait, and the shooter
    // is looked up again afterwards.
    rig.waitFor("a turn or the match's end", [&] { return isOver() || firstWho(isToPlay) != intents.end(); });
    if (const auto shooter = firstWho(isToPlay); shooter != intents.end()) {
      // playShot acts on the selected device, so this has to come first.
      rig.select(shooter->first);
      playShot(rig, shooter->second);
    }
  }
  rig.patience = patience;
  rig.select(selected->first);
}

void selectShooter(Rig& rig, const Step& /*step*/) {
  const auto shooter = [&] {
    return std::ranges::find_if(rig.devices(), [](auto& each) { return isToPlay(each.second); });
  };
  // Waits with the scenario's own patience, which is not raised here as it is for a device's own
  // turn.
  rig.waitFor("anybody's turn", [&] { return shooter() != rig.devices().end(); });
  rig.select(shooter()->first);
}

void selectWatcher(Rig& rig, const Step& /*step*/) {
  // Compares addresses, so the selected device itself is passed over even though it is at the
  // table too.
  const auto other = std::ranges::find_if(
      rig.devices(), [&](auto& each) { return &each.second != &rig.device() && matchOn(each.second) != nullptr; });
  if (other == rig.devices().end()) throw Failure("no other device is at a club table");
  rig.select(other->first);
}

// Failing links

void cutLink(Rig& rig, const Device& device) {
  const auto& login = device.app ? device.app->client().network.session.account() : std::nullopt;
  // From the account to its caller in the server's sessions, and from there to the link. If the
  // game is not running, nobody is logged in, the server knows no such caller or the link has
  // gone, nothing happens.
  const server::Caller* caller =
      login ? rig.servers().world().sessions.callerOf(server::parseUserId(login->uid)) : nullptr;
  if (const auto link = caller != nullptr ? caller->link.lock() : nullptr) link->finish();
}

/// The ends of connections that their phones have left behind on another network. Each is kept open and never read,
/// so the server hears nothing from it, not even that it has closed, and whatever it sends there vanishes.
class AbandonedLinks {
 public:
  // Needs spelling out, since declaring the copy constructor suppresses the implicit default one.
  AbandonedLinks() = default;
  // A copy would close the same descriptors a second time.
  AbandonedLinks(const AbandonedLinks&) = delete;
  AbandonedLinks& operator=(const AbandonedLinks&) = delete;
  ~AbandonedLinks() {
    for (const int descriptor : held_) ::close(descriptor);
  }

  /// The device's game loses its connection to the game server as it would on a new network: it closes its own end
  /// of it, and the server's end is never told.
  void abandon(Rig& rig, Device& device) {
    if (!device.app) throw Failure("the game is not running");
    // The game keeps its socket to itself, so every socket to the game server is held by a second descriptor; the
    // one whose first the game then closes is the device's.
    std::map<ino_t, int> copies;
    // The list is complete before the first copy is made, so the copies do not turn up in it.
    // Links abandoned earlier are in it as well; the second pass drops their extra copies again.
    for (const int descriptor : socketsTo(rig.servers().ports().game)) {
      copies.emplace(inodeOf(descriptor), ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
    }
    // A TCP connection is not ended by closing one descriptor while another still refers to the
    // socket, so the copy keeps it open.
    device.app->client().network.session.closeConnection();
    // Say the game has descriptor 9 with copy 14, and another device has 10 with copy 15. After 9
    // is closed, 10 is still found, so 15 is closed and forgotten. 14 is found as well but is
    // itself the copy, so it is skipped and remains as the abandoned end.
    for (const int descriptor : socketsTo(rig.servers().ports().game)) {
      const auto copy = copies.find(inodeOf(descriptor));
      if (copy == copies.end() || copy->second == descriptor) continue;
      ::close(copy->second);
      copies.erase(copy);
    }
    // No copy is left if every original is still open, or if there were none to begin with.
    if (copies.empty()) throw Failure("the game had no connection to the game server");
    for (const auto& copy : copies) held_.push_back(copy.second);
  }

 private:
  // Descriptors duplicated from one another share an inode, which is how a copy is matched with
  // its original. 0 stands for a failed fstat.
  static ino_t inodeOf(int descriptor) {
    struct stat status {};
    return ::fstat(descriptor, &status) == 0 ? status.st_ino : 0;
  }

  static std::vector<int> socketsTo(std::uint16_t port) {
    std::vector<int> found;
    // Looks through all open descriptors of this process. getpeername fails for files and for
    // sockets without a peer, which leaves them out. The peer's port is what is compared, so the
    // server's listening socket does not count.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      const int descriptor = std::stoi(entry.path().filename().string());
      sockaddr_in peer{};
      socklen_t size = sizeof peer;
      if (::getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) == 0 && peer.sin_family == AF_INET &&
          ntohs(peer.sin_port) == port) {
        found.push_back(descriptor);
      }
    }
    return found;
  }

  std::vector<int> held_;
};

void makeLinkFlaky(Rig& rig, const Step& step) {
  // The waits follow from the run's seed, so that a run can be repeated with the same cuts.
  const auto nextCut = [random = base::Random(rig.options().seed), low = step.number(0),
                        high = step.number(1)]() mutable { return random.real(low, high); };
  // Bound to the device selected now, whichever one is selected later. `left` starts at MIN, so
  // the first cut comes after MIN seconds at the table, and only later waits are drawn between MIN
  // and MAX.
  rig.ticked.add([&rig, &device = rig.device(), draw = nextCut, left = step.number(0)]() mutable {
    // The order matters: away from a table the second half is not evaluated, so the time left
    // stands still.
    if (matchOn(device) == nullptr || (left -= base::kTickStep) > 0) return;
    left = draw();
    cutLink(rig, device);
  });
}

// Agreement with the referee

/// Compares every table with each verdict, just before the verdict replaces it.
class VerdictCheck {
 public:
  void watchNewTables(Rig& rig) {
    // compare() only notes a fault, since it runs inside the game's own event. It is thrown here,
    // at the next tick.
    if (!fault_.empty()) throw Failure(fault_);
    for (const auto& entry : rig.devices()) {
      Pool8* game = matchOn(entry.second);
      // The agent tells one match from the next. If it is the one noted for this device, the
      // handler is already in place, and adding another would count each verdict twice. Without a
      // match the note stays as it is.
      if (game == nullptr || std::exchange(watched_[entry.first], game->agent()) == game->agent()) continue;
      game->matchEv.judging.add(
          [this, game, name = entry.first](const auto& verdict) { compare(name, *game, verdict); });
    }
  }

  [[nodiscard]] int count() const { return count_; }

 private:
  void compare(const std::string& device, const Pool8& game, const protocol::MatchState& verdict) {
    // While it resynchronises, a table may rightly differ from the verdict, so it is neither
    // compared nor counted.
    if (game.isResynchronising()) return;
    ++count_;
    const physics::Layout referees = physics::unflatten(verdict.map);
    const auto offTable = static_cast<physics::BallMask>(verdict.absentBalls().value());
    for (int ball = 0; ball < physics::kBallCount; ++ball) {
      const bool potted = physics::contains(game.table().offTable(), ball);
      // A cue ball that is off the table here is left out of the comparison, whatever the verdict
      // says of it.
      if (potted && ball == physics::kCueBall) continue;
      // Exact equality, with no tolerance: the smallest drift in the simulation counts as a
      // difference.
      const bool inPlace = game.table().getPosition(ball) == referees.at(static_cast<std::size_t>(ball));
      // Both sides must agree on whether the ball is potted, and one still on the table must also
      // lie in the same place. The position of a ball that both have as potted does not matter.
      if (potted != physics::contains(offTable, ball) || !(potted || inPlace)) {
        fault_ = fmt::format("{}'s ball {} is not where the referee has it", device, ball);
      }
    }
  }

  std::map<std::string, base::Agent> watched_;
  std::string fault_;
  int count_ = 0;
};

void useOwnNetwork(Rig& rig, const Step&) {
  Device& device = rig.device();
  if (device.app) throw Failure("this step must come before the game starts, or after quit");
  // A second call keeps the network that the device already has.
  if (device.network) return;
  int others = 0;
  for (const auto& entry : rig.devices()) others += entry.second.network != nullptr;
  // The number depends on how many other devices have a network already: the first gets 2, the
  // next 3.
  device.network = std::make_unique<OwnNetwork>(rig.servers().ports(), 2 + others);
  // Replaces the whole list of gates, so that the game has no way round its own network.
  device.options.settings.gates = {device.network->gate()};
}

void addVerdictSteps(Steps& steps) {
  // Shared by both steps, so the count covers the tables of all devices since "check-verdicts".
  const auto check = std::make_shared<VerdictCheck>();
  steps.add("check-verdicts", "From now on, fails when a table differs from a verdict that is about to be applied",
            [check](Rig& rig, const Step&) { rig.ticked.add([check, &rig] { check->watchNewTables(rig); }); });
  steps.add("expect-verdicts N", "At least that many have been compared", [check](Rig&, const Step& step) {
    if (check->count() < step.integer(0)) throw Failure(fmt::format("only {} were", check->count()));
  });
}

}  // namespace

void addMatchSteps(Steps& steps) {
  steps.add("join-match CLUB",
            "Applies as the club's screens would, without them; the table comes when there is an opponent", joinMatch);
  steps.add("wait-own-turn", "Until the player may call or shoot in a club match",
            [](Rig& rig, const Step&) { awaitOwnTurn(rig); });
  steps.add("shooter", "Waits for anybody's turn, and acts on that device", selectShooter);
  steps.add("opponent", "Acts on the other device at the table", selectWatcher);
  // Waits for the turn first, since it needs the table to find where the ball is on the screen.
  steps.add("call-ball N", "Taps that ball",
            [](Rig& rig, const Step& step) { tapAndWait(rig, ballOnScreen(awaitOwnTurn(rig), step.integer(0))); });
  steps.add("play-shot pot|miss|scratch|lose|foul", "Calls, aims and shoots to that end, as far as the table allows",
            [](Rig& rig, const Step& step) { playShot(rig, intentNamed(step.word(0))); });
  steps.add("play-match DEVICE=pot|miss|lose...", "Plays such shots until those devices have left the table",
            playMatch);
  steps.add("cut-link", "Drops this device's connection", [](Rig& rig, const Step&) { cutLink(rig, rig.device()); });
  steps.add("flaky-link MIN MAX", "Does so every MIN to MAX seconds that it spends at a club table", makeLinkFlaky);
  steps.add("own-network",
            "From the next start this device reaches the gate and the game server through a network "
            "of its own, which an outage can take away",
            useOwnNetwork);
  steps.add("outage SECONDS", "This device's own network carries nothing for so long, on any link, new ones too",
            [](Rig& rig, const Step& step) {
              if (!rig.device().network) throw Failure("this device has no network of its own");
              // Takes a moment on the rig's clock, not a duration: at time 100, "outage 5" lasts
              // until 105.
              rig.device().network->cutOff(rig.clock().now() + step.number(0));
            });
  // Shared, because a std::function must be copyable and AbandonedLinks is not. The step's closure
  // keeps the abandoned ends open for as long as the steps exist.
  steps.add("abandon-link", "Leaves this device's connection behind, never closed, as a phone on a new network does",
            [abandoned = std::make_shared<AbandonedLinks>()](Rig& rig, const Step&) {
              abandoned->abandon(rig, rig.device());
            });
  addVerdictSteps(steps);
}

}  // namespace drive
