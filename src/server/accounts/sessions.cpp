/*
 * Issues login secrets, checks them, and tracks which caller is online as which user. The database
 * gets only hashes of the secrets, so a given text is hashed and looked up. `caller.user` and
 * `online_` mirror each other, and only attach and detach change them here, which keeps one caller
 * per user. Logging in makes a new session; resuming finds a stored one, and both end in attach.
 */
#include "server/accounts/sessions.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <sodium.h>

#include "protocol/messages/session.h"
#include "server/commands/refusal.h"

namespace server {
namespace {

using Bytes = std::array<unsigned char, crypto_generichash_BYTES>;

// Two digits per byte, with a leading zero: 10 becomes "0a".
std::string hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

std::string newSecret() {
  Bytes bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return hex(bytes);
}

// Secrets this long cannot be guessed, so they need neither salt nor a slow hash.
std::string hashOf(std::string_view secret) {
  Bytes hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                     nullptr, 0);
  return hex(hash);
}

}  // namespace

Sessions::Sessions(Database& database, Pacer& pacer) : database_(database), pacer_(pacer) {
  // Must come before any secret is made. It returns 1 when the library is already set up, so only
  // a negative result is a failure.
  if (sodium_init() < 0) throw std::runtime_error("no source of random numbers for secrets");
  // Credentials are keyed by hash, so a user may have several; sessions are keyed by user, so each
  // has one.
  database.define(R"(
    CREATE TABLE IF NOT EXISTS credentials (hash TEXT PRIMARY KEY, user INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS sessions (user INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE);)");
}

std::string Sessions::issueCredential(UserId user) {
  // The plain text exists only in what is returned; it cannot be read back from the table.
  std::string authid = newSecret();
  database_.run("INSERT INTO credentials VALUES (?, ?)", hashOf(authid), user);
  return authid;
}

bool Sessions::accepts(UserId user, std::string_view authid) {
  return database_.query("SELECT 1 FROM credentials WHERE hash = ? AND user = ?", hashOf(authid), user).next();
}

bool Sessions::knows(std::string_view authid) {
  return database_.query("SELECT 1 FROM credentials WHERE hash = ?", hashOf(authid)).next();
}

protocol::Login Sessions::login(Caller& caller, const Account& account, std::string authid) {
  // Comes first, so a refused login leaves the present session as it was.
  require(pacer_.admitLogin(account.id), kTooOften);
  std::string sid = newSecret();
  // Replaces the user's row, so the sid of an earlier login no longer resumes.
  database_.run("REPLACE INTO sessions VALUES (?, ?)", account.id, hashOf(sid));
  // The notice must go out before attach, which finishes the other caller's link. A caller that
  // logs in again as the same user gets none.
  if (callerOf(account.id) != &caller) push(account.id, protocol::Kick{"Logged in on another device."});
  attach(caller, account.id);
  return {.sid = std::move(sid),
          .uid = std::to_string(account.id),
          .authid = std::move(authid),
          .newAccountTime = account.createdAt / kMillisPerSecond};
}

bool Sessions::resume(Caller& caller, std::string_view sid) {
  UserId user = 0;
  if (Query row = database_.query("SELECT user FROM sessions WHERE hash = ?", hashOf(sid)); row.next()) {
    user = row.integer(0);
  } else {
    return false;
  }
  attach(caller, user);
  return true;
}

void Sessions::attach(Caller& caller, UserId user) {
  // Attaching again as the same user must not signal a departure and an arrival.
  if (caller.user == user) return;
  detach(caller);
  if (Caller* earlier = callerOf(user)) {
    if (const auto link = earlier->link.lock()) link->finish();
    // Has to precede the new entry below: detach erases by user id and would otherwise remove the
    // new caller.
    detach(*earlier);
  }
  caller.user = user;
  online_[user] = &caller;
  if (const auto link = caller.link.lock()) link->loggedIn();
  // Signalled last, when the user can already be found online.
  arrived(user);
}

void Sessions::detach(Caller& caller) {
  // The user is cleared before the signal, so a second detach does nothing.
  const auto user = std::exchange(caller.user, std::nullopt);
  if (!user) return;
  online_.erase(*user);
  left(*user);
}

Caller* Sessions::callerOf(UserId user) const {
  const auto found = online_.find(user);
  return found == online_.end() ? nullptr : found->second;
}

void Sessions::send(UserId user, std::string_view frame) const {
  const Caller* caller = callerOf(user);
  // The frame is dropped when the user is offline or the link is gone.
  if (const auto link = caller != nullptr ? caller->link.lock() : nullptr) link->send(frame);
}

}  // namespace server
