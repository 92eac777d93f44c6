#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "base/signal.h"
#include "protocol/messages/user.h"
#include "protocol/pack.h"
#include "server/commands/caller.h"
#include "server/commands/pacer.h"
#include "server/store/database.h"

namespace server {

/// Who is who: credentials, sessions, and the connection on which each player can be reached.
/// An account has any number of credentials and one session, which outlives connections and restarts.
/// Both are random 256-bit secrets of which only a hash is stored.
class Sessions {
 public:
  Sessions(Database& database, Pacer& pacer);

  /// A further `authid` for the account; earlier ones stay good.
  [[nodiscard]] std::string issueCredential(UserId user);
  [[nodiscard]] bool accepts(UserId user, std::string_view authid);
  /// Whether `authid` is good for any account.
  [[nodiscard]] bool knows(std::string_view authid);

  /// Gives the account a new session on this connection, and kicks it off any other. The reply echoes `authid`.
  /// Refuses with kTooOften when the account has asked too often, since a login is written to the disk.
  protocol::Login login(Caller& caller, const Account& account, std::string authid);
  /// Moves a session to this connection. False if `sid` names none.
  [[nodiscard]] bool resume(Caller& caller, std::string_view sid);
  /// The connection no longer carries its session, if it had one.
  void detach(Caller& caller);

  /// The connection of a player who is online, or null.
  [[nodiscard]] Caller* callerOf(UserId user) const;
  [[nodiscard]] bool isOnline(UserId user) const { return callerOf(user) != nullptr; }

  /// Lost if the player is not online.
  template <class Push>
  void push(UserId user, const Push& push) const {
    send(user, protocol::packPush(push));
  }

  /// The connection that carried this player's session has gone, or has been replaced.
  base::Signal<UserId> left;
  /// The player's session has come to a connection by a login or a resume, ahead of the reply.
  base::Signal<UserId> arrived;

 private:
  void attach(Caller& caller, UserId user);
  void send(UserId user, std::string_view frame) const;

  Database& database_;
  Pacer& pacer_;
  std::unordered_map<UserId, Caller*> online_;
};

}  // namespace server
