#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "base/agent.h"
#include "base/signal.h"
#include "game/net/connection.h"
#include "game/net/environment.h"
#include "game/net/on_reply.h"
#include "game/net/waiting_list.h"
#include "protocol/messages/user.h"
#include "protocol/pack.h"

namespace rozu {

/// How a request goes.
struct RequestWay {
  /// A step of reaching the server, whose link is closed when its answer is overdue.
  bool step = false;
  Patience patience = Patience::None;
};

/// The link to the game server: finds it through a gate, checks the version, keeps the login alive and carries it over
/// to a new connection when the old one drops.
///
/// Three things end a wait without an answer: maintenance and a required update, which end the process, and a session
/// that the server has forgotten, which leads back to the login.
///
/// A link that has been silent for two pings is closed, as if it had been cut. A link that the server soon closes,
/// and a resume that it refuses as too soon, are tried again after a delay that doubles each time, until a link has
/// lasted.
///
/// Each step of reaching the server that waits for the other end (the gate's answer, the game server's connection, the
/// version check, the resume, a login and a step that a caller marks) is watched: one that has had no answer within
/// its deadline has its link closed and fails as timed out. Those who wait say which failures they ride out
/// themselves; the others ask the player to retry. The keep-alive opens a link when there is none, after the same
/// growing delays, and keeps its failures to itself.
class Session {
 public:
  Session(const base::Agent& parent, const NetworkEnvironment& environment);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  /// The check at start-up. Opens no catalogue dialog: `done` gets any failure but a required update.
  void asyncCheckVersion(OnDone done);
  /// Sees that there is a connection, logged in or not. Parallel calls share one attempt.
  void asyncConnect(OnDone done);
  /// Sees that there is a connection which carries the login. Parallel calls share one attempt.
  void getLoginedConnection(OnDone done);

  /// Sends `request` with the login, reconnecting first if need be.
  template <class Request>
  void sendRequest(Request request, OnReply<typename Request::Answer> onReply = {}, RequestWay way = {}) {
    sendLoggedIn(packer(std::move(request)), unpacker(std::move(onReply)), way);
  }
  /// As sendRequest, for a caller that reads the reply's fields itself.
  template <class Request>
  void sendForFields(Request request, Connection::ReplyHandler onReply) {
    sendLoggedIn(packer(std::move(request)), std::move(onReply), {});
  }
  /// Sends a login request, which needs a connection but no session, and records its success.
  template <class Request>
  void logIn(Request request, bool isGuest, OnReply<protocol::LoginReply> onReply) {
    sendLogin(packer(std::move(request)), isGuest, std::move(onReply));
  }

  /// Logs in with the stored guest credential. Parallel calls share one request.
  void relogin(bool isGuest, OnReply<protocol::LoginReply> onReply);
  /// Records a successful login; a guest's credential is stored.
  void _logined(const protocol::Login& login, bool isGuest);
  /// Closes the connection and forgets the account, but not `sid`.
  void logout();
  void closeConnection();

  /// Sets the one handler of a pushed command.
  void registerModule(std::string_view cmd, std::function<void(protocol::JsonView push)> handler);

  /// For when the OS pauses the app: stops the keep-alive.
  void pause();
  /// For when the app is back: restores the link if the player is logged in.
  void resume();

  [[nodiscard]] bool logined() const { return logined_; }
  [[nodiscard]] bool connected() const { return connected_; }
  [[nodiscard]] const std::optional<std::string>& sid() const { return sid_; }
  /// The last login, until `logout`.
  [[nodiscard]] const std::optional<protocol::Login>& account() const { return account_; }

  /// May fire more than once for one close.
  base::Signal<> onDisconnect;
  /// The session has been resumed on a new connection.
  base::Signal<> onConnect;
  base::Signal<const protocol::Login&> onLogin;
  /// The check at start-up is about to ask the player to update.
  base::Signal<> onUpdateTip;
  /// The requests that waited for a connection will never be answered.
  base::Signal<> onAbandon;

 private:
  using Outcome = const std::optional<protocol::Error>&;
  /// How far an attempt to reach the game server got.
  enum class Stage { Gate, Connect, VersionCheck };
  using OnOpened = std::function<void(Stage, Outcome)>;

  template <class Request>
  static Connection::Packer packer(Request request) {
    return [request = std::move(request)](std::int64_t seqid) { return protocol::packRequest(seqid, request); };
  }
  template <class Answer>
  static Connection::ReplyHandler unpacker(OnReply<Answer> onReply) {
    if (!onReply) return {};
    return
        [onReply = std::move(onReply)](protocol::JsonView fields) { onReply(protocol::unpackReply<Answer>(fields)); };
  }

  /// A step of reaching the server that waits for the other end.
  struct Step {
    std::string what;
    base::Seconds since = 0;
    /// Closes the step's link, which makes the step fail.
    std::function<void()> giveUp;
  };

  void sendLoggedIn(Connection::Packer pack, Connection::ReplyHandler onReply, RequestWay way);
  void sendLogin(Connection::Packer pack, bool isGuest, OnReply<protocol::LoginReply> onReply);
  /// A `step` has that name, for the log.
  void sendUnless(Outcome error, const Connection::Packer& pack, Connection::ReplyHandler onReply,
                  const char* step = nullptr);
  void awaitLogin(OnDone done, Patience patience);
  void connectFor(OnDone done, Patience patience);
  void ping();
  /// Gives up on overdue steps, and closes a link that has been silent for too long.
  void watch();
  [[nodiscard]] int beginStep(std::string what, std::function<void()> giveUp);
  /// False when the watch has given up on it.
  bool endStep(int step);
  /// `onReply` with the step begun now, or told that it timed out.
  Connection::ReplyHandler asStep(Connection& link, std::string what, Connection::ReplyHandler onReply);
  /// Whether those who wait want the player asked to retry after `error`.
  [[nodiscard]] bool asksPlayer(Outcome error) const;
  /// How long to wait before the next try, after the setbacks so far.
  [[nodiscard]] base::Seconds retryDelay() const;
  void resumeLater();

  void open(OnOpened done);
  void openGameServer(const Endpoint& server, const OnOpened& done);
  void checkVersion(Connection& connection, OnOpened done);
  void handlePush(const protocol::Message& push) const;
  void handleClose(Connection& connection);

  void connectForWaiters();
  void openForWaiters();
  void resumeForWaiters();
  void resumeAnswered(Outcome error);
  void resumeFailed(const protocol::Error& error);
  void offerResumeRetry(const protocol::Error& error);
  void askForUpdate();
  void leaveWith(NetworkDialog dialog, const std::string& url);
  void abandon();
  void giveUp();

  const NetworkEnvironment& environment_;
  base::ScopedAgent agent_;
  base::Agent keepAliveAgent_;

  Connection* conn_ = nullptr;
  bool connected_ = false;
  /// Set while this end closes the link itself.
  bool closing_ = false;
  /// Links that closed soon and refusals of a resume since a link last lasted.
  int setbacks_ = 0;
  base::Seconds linkOpenedAt_ = 0;
  base::Seconds attemptBegan_ = 0;
  std::map<int, Step> steps_;
  int lastStep_ = 0;
  base::ScopedConnection retry_;
  /// What the watch last saw, on the keep-alive's clock, which stops while the app is paused.
  int links_ = 0;
  int watchedLink_ = 0;
  std::size_t watchedBytes_ = 0;
  base::Seconds lastHeard_ = 0;
  bool logined_ = false;
  std::optional<std::string> sid_;
  std::optional<protocol::Login> account_;

  WaitingList<Outcome> opening_;
  WaitingList<Outcome> connecting_;
  WaitingList<const protocol::LoginReply&> logining_;
  std::map<std::string, std::function<void(protocol::JsonView)>, std::less<>> modules_;
};

}  // namespace rozu
