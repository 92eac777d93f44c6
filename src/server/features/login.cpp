// All that is served before a login: the version check, the keep-alive, and the ways into a session.

#include "protocol/messages/session.h"
#include "protocol/messages/user.h"
#include "server/accounts/address_quota.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

// A default-constructed VersionCheck carries the server's own numbers, and the client's are
// measured against them. Being behind in either one is enough to be refused; equal or newer
// passes.
void checkVersion(Caller& caller, const protocol::VersionCheck& client) {
  const protocol::VersionCheck ours;
  // Stored on the caller before the check below can throw, so the connection stays marked as
  // outdated after the refusal.
  caller.outdated = client.Package < ours.Package || client.Version < ours.Version;
  require(!caller.outdated, protocol::kUpdateRequired);
}

protocol::Login loginAsNewGuest(World& world, AddressQuota& quota, Caller& caller) {
  const auto link = caller.link.lock();
  // If the connection has already gone, lock() gives null and the && stops there, so the quota is
  // not asked and no account is made.
  require(link && quota.take(link->peerAddress()), kTooOften);
  Account account;
  std::string authid;
  // Account and credential are written in one transaction, so that no account is left behind
  // without the credential that leads back into it. Both variables live outside the lambda because
  // the login below, which comes after the transaction, needs them.
  world.database.transact([&] {
    account = world.accounts.create();
    authid = world.sessions.issueCredential(account.id);
  });
  return world.sessions.login(caller, account, std::move(authid));
}

protocol::Login relogin(World& world, Caller& caller, const protocol::UserRelogin& request) {
  const UserId user = parseUserId(request.uid.value_or(""));
  const std::string authid = request.authid.value_or("");
  // The credential must be accepted for this very user before the account is loaded or a session
  // begins.
  require(world.sessions.accepts(user, authid), kBadCredential);
  return world.sessions.login(caller, world.accounts.get(user), authid);
}

}  // namespace

void installLogin(World& world) {
  Commands& commands = world.commands;
  commands.serveAnybody<protocol::VersionCheck>(checkVersion);
  commands.serveAnybody<protocol::Ping>([](Caller&, const auto&) {});
  commands.serveAnybody<protocol::ConnResume>([&world](Caller& caller, const auto& request) {
    require(world.sessions.resume(caller, request.sid.value_or("")), protocol::kUnknownSession);
  });
  const Limits& limits = world.options.limits;
  // One quota is shared by all guest logins. The world keeps it, since the handler holds a
  // reference that outlives this function.
  auto& guests = world.make<AddressQuota>(
      limits.guestsPerAddress, std::chrono::duration_cast<std::chrono::milliseconds>(limits.guestInterval).count(),
      world.steady);
  commands.serveAnybody<protocol::UserGuest>(
      [&world, &guests](Caller& caller, const auto&) { return loginAsNewGuest(world, guests, caller); });
  commands.serveAnybody<protocol::UserRelogin>(
      [&world](Caller& caller, const auto& request) { return relogin(world, caller, request); });
  // This only tells whether the credential is known; it neither names a user nor starts a session.
  commands.serveAnybody<protocol::UserIsLive>([&world](Caller&, const auto& request) {
    require(world.sessions.knows(request.authid.value_or("")), kBadCredential);
  });
}

}  // namespace server
