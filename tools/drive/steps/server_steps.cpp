/*
 * Sets up, disturbs and checks the server's side of a scenario. Accounts are edited in the
 * server's world, or made there before the game starts. Expectations compare the game's record,
 * the server's record and the rig's list of requests. `publish` gives the content server a new
 * revision in a folder of its own, with games and servers stopped meanwhile. The link and server
 * steps cut connections, stall the servers or take them down, and `stop-servers` and
 * `start-servers` share the ports that must be restored.
 */
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "base/disk.h"
#include "base/text.h"
#include "drive/balances.h"
#include "drive/steps.h"
#include "engine/host/files.h"
#include "game/net/network.h"
#include "game/shell/record.h"
#include "game/update/packs.h"
#include "game/update/revision_index.h"
#include "server/world.h"

namespace drive {
namespace {

// Splits each word at its first equals sign, so `nickname=a=b` sets nickname to "a=b". A word
// without the sign, or one that the account refuses, fails the step.
void applyAssignments(server::Account& account, const Step& step) {
  for (const std::string_view assignment : step.words) {
    const std::size_t mark = assignment.find('=');
    if (mark == std::string_view::npos || !account.set(assignment.substr(0, mark), assignment.substr(mark + 1))) {
      throw Failure(fmt::format("an account cannot take \"{}\"", assignment));
    }
  }
}

// An account that exists is changed in place, whether or not the game runs. Otherwise one is made
// with these fields and its credential is stored on the device, where the game finds it as its
// guest sign-in. That has to happen before the start, hence the check for a running app.
void setAccount(Rig& rig, const Step& step) {
  const auto edit = [&step](server::Account& account) { applyAssignments(account, step); };
  if (const auto user = accountOf(rig)) {
    rig.servers().world().accounts.change(*user, edit);
    return;
  }
  if (rig.device().app) throw Failure("a new account must be made before the game starts");
  const server::Credential credential = rig.servers().prepareAccount(edit);
  kivo::Files files(rig.device().options.package, rig.device().options.storage);
  rozu::Record(files).saveGuestAuth({credential.uid, credential.authid});
}

/// Accounts that no device plays, found by name as any player's.
void addPlayers(Rig& rig, const Step& step) {
  // Numbering starts at 1: `players 2 Ann` makes Ann1 and Ann2.
  const int count = step.integer(0);
  for (int n = 1; n <= count; ++n) {
    rig.servers().prepareAccount(
        [&](server::Account& account) { account.nickname = fmt::format("{}{}", step.word(1), n); });
  }
}

void markCheckedIn(Rig& rig, const Step& /*step*/) {
  // The day is counted in whole days of 86400 seconds on the rig's clock, not the machine's:
  // second 86399 is day 0 and second 86400 is day 1.
  const std::int64_t today = rig.clock().seconds() / 86400;
  rig.servers().world().database.run("REPLACE INTO checkins VALUES (?, ?, 1)", existingAccountOf(rig), today);
}

void fetchPacks(Rig& rig, const Step& /*step*/) {
  rozu::Packs& packs = rig.client().packs;
  // The downloads' errors are ignored here; what counts is whether any pack is still missing,
  // which the wait below keeps asking.
  for (const std::string& pack : packs.missingOffers()) packs.download(pack, [](const rozu::UpdateError&) {});
  rig.waitFor("the packs", [&] { return packs.missingOffers().empty(); });
}

// Serves both `expect-record` and `expect-account`, which differ in the record they pass.
void expectAmount(const protocol::OwnRecord& record, const Step& step) {
  const std::int64_t amount = amountOf(record, step.word(0));
  if (amount != step.integer(1)) throw Failure(fmt::format("it is {}", amount));
}

void expectSameBalances(Rig& rig, const Step& /*step*/) {
  if (const auto difference = balanceDifference(rig)) throw Failure(*difference);
}

// Looks for the commands as a subsequence. If the requests were a b a c, then `a c` holds and `c
// a` does not.
void expectRequestOrder(Rig& rig, const Step& step) {
  auto next = rig.requests.begin();
  for (const std::string& command : step.words) {
    next = std::find(next, rig.requests.end(), command);
    if (next == rig.requests.end()) throw Failure(fmt::format("they were {}", fmt::join(rig.requests, " ")));
    // Moves past the match, so that a command named twice must have been sent twice.
    ++next;
  }
}

// The count must be exact, and covers the requests since the last `forget`.
void expectRequestCount(Rig& rig, const Step& step) {
  const auto count = std::ranges::count(rig.requests, step.word(0));
  if (count != step.integer(1)) throw Failure(fmt::format("it was sent {} times", count));
}

/// The content server's own folder, made at its first change: the installation's files, linked, beside which new
/// revisions are written without touching those.
std::filesystem::path ownContent(Rig& rig) {
  server::Options& options = rig.serverOptions();
  std::filesystem::path own = rig.options().dataDir / "content";
  // A later call finds the options already pointing here and must not link everything again.
  if (options.contentDir == own) return own;
  std::filesystem::create_directories(own);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(options.contentDir)) {
    const std::filesystem::path place = own / std::filesystem::relative(entry.path(), options.contentDir);
    if (entry.is_directory()) {
      std::filesystem::create_directories(place);
    } else {
      // The target is made absolute because a relative link would be resolved from the folder that
      // holds the link.
      std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), place);
    }
  }
  // Changed after the loop, which still reads the old folder through it. The servers must be
  // stopped meanwhile and started afterwards to serve from the new one.
  options.contentDir = own;
  return own;
}

/// As the game's makers publish: the file under a new revision, with an index of that revision that lists it there.
void publish(Rig& rig, const Step& step) {
  // Every device is checked, not just the current one, because they all share the content server.
  for (const auto& [name, device] : rig.devices()) {
    if (device.app) throw Failure("this step must come before the games start, or after they quit");
  }
  const std::string& path = step.word(0);
  // The path becomes part of a file name below, so it is checked before anything is written.
  if (!rozu::isSafeIndexPath(path)) throw Failure("that path would leave the content folder");
  const std::optional<std::string> bytes = base::readFile(step.folder / step.word(1));
  if (!bytes) throw Failure(fmt::format("there is no {} beside the scenario", step.word(1)));

  // Remembered so that servers which were down before the step stay down after it.
  const bool running = rig.serversRunning();
  rig.stopServers();
  const std::filesystem::path content = ownContent(rig);
  // The .rev file names the current revision, and each revision has an index of its own. With 41
  // current, index 41 is read, PATH is entered at 42, and PATH.42, index 42 and a .rev of 42 are
  // written.
  const std::string current = base::readFile(content / "ruvedirido.rev").value_or("");
  const auto revision = base::parseNumber<rozu::Revision>(base::trim(current));
  if (!revision) throw Failure("the content server offers no revision");
  const std::string listed = base::readFile(content / fmt::format("ruvedirido.idx.{}", *revision)).value_or("");
  std::optional<rozu::RevisionIndex> index = rozu::parseIndex(listed);
  if (!index) throw Failure("the content server offers no index");
  const rozu::Revision next = *revision + 1;
  (*index)[path] = next;
  // Each replaces its name, so that a link to the installation's file is never written through.
  base::Disk disk;
  // The order matters: the file, then the index that lists it, and last the .rev that points to
  // both, so that a revision is not offered before its parts exist. `replace` gives a true value
  // on failure, and the first one stops the rest.
  if (disk.replace(content / fmt::format("{}.{}", path, next), *bytes) ||
      disk.replace(content / fmt::format("ruvedirido.idx.{}", next), rozu::formatIndex(*index)) ||
      disk.replace(content / "ruvedirido.rev", fmt::format("{}\n", next))) {
    throw Failure("cannot publish");
  }
  if (running) rig.startServers();
}

// The flag is shared with the callback, which may still come after a wait that gave up and this
// function's end. Any reply ends the wait; its content is not looked at.
void refresh(Rig& rig, const Step& /*step*/) {
  const auto answered = std::make_shared<bool>(false);
  rig.client().network.user.get_info([answered](const protocol::Reply&) { *answered = true; }, true);
  rig.waitFor("the player's record", [&] { return *answered; });
}

}  // namespace

void addServerSteps(Steps& steps) {
  steps.add("account FIELD=VALUE...", "Changes this device's account on the server, making one if it has none",
            setAccount);
  steps.add("players N NAME", "The server has N more accounts, named NAME1 to NAMEN", addPlayers);
  steps.add("checked-in", "Today's login reward counts as collected, and brings nothing", markCheckedIn);
  steps.add("own-packs", "Downloads every pack without asking", fetchPacks);
  steps.add("publish PATH FILE", "The content server offers FILE, beside the scenario, as a new revision of PATH",
            publish);
  steps.add("refresh", "Has the game fetch the player's record again", refresh);
  steps.add("expect-record ITEM N", "The game's figure: gold, rmb, level, skill.2, cue.9001, win...",
            [](Rig& rig, const Step& step) { expectAmount(rig.client().userinfo, step); });
  steps.add("expect-account ITEM N", "The server's figure",
            [](Rig& rig, const Step& step) { expectAmount(serverRecord(rig), step); });
  steps.add("expect-balances", "Game and server agree on chips, gems, tickets, energy and chalks", expectSameBalances);

  steps.add("expect-requests COMMAND...", "The server was sent these in this order, perhaps among others",
            expectRequestOrder);
  steps.add("expect-sent COMMAND N", "The server was sent this N times", expectRequestCount);
  steps.add("cut-links", "Drops every connection to the game server",
            [](Rig& rig, const Step&) { rig.servers().dropConnections(); });
  steps.add("stall-servers SECONDS", "The servers answer nothing for so long, so that a screen may close first",
            [](Rig& rig, const Step& step) { rig.stallServers(step.number(0)); });

  // With one server left out, the others start afresh, and its port stays closed until start-servers.
  const auto ports = std::make_shared<std::optional<server::Ports>>();
  // `ports` holds the full set of ports while a server is left out, and is empty otherwise. Both
  // steps capture it, which is how `start-servers` knows what to restore.
  steps.add("stop-servers [gate|content]", "All of them, or leaves the gate or the content server unreachable",
            [ports](Rig& rig, const Step& step) {
              rig.stopServers();
              if (step.words.empty()) return;
              server::Ports& serving = rig.serverOptions().ports;
              // Saved once, before the first change. After `stop-servers gate` and then
              // `stop-servers content` both are left out, yet the saved set still has both ports.
              if (!*ports) *ports = serving;
              if (step.word(0) != "gate" && step.word(0) != "content") throw Failure("no server " + step.word(0));
              (step.word(0) == "gate" ? serving.gate : serving.content) = 0;
              rig.startServers();
            });
  steps.add("start-servers", "On the ports that they had", [ports](Rig& rig, const Step&) {
    if (*ports) {
      // After a partial stop the other servers are running, and have to go down before all can
      // start on the restored ports. The exchange also empties the saved set, so that a later
      // partial stop saves afresh.
      rig.stopServers();
      rig.serverOptions().ports = *std::exchange(*ports, std::nullopt);
    }
    rig.startServers();
  });
}

}  // namespace drive
