/*
 * Keeps a login usable while the links beneath it come and go. A request that needs the login
 * passes `awaitLogin`, which opens a link if there is none (gate, game server, version check),
 * resumes the session on it and only then sends. Waiting lists let many callers share one attempt:
 * the first starts it and the others join. `conn_` is the current link, `connected_` says that it
 * carries the session, and `logined_` that there is a login to resume. Two timers send pings and
 * give up steps or links that have gone quiet.
 */
#include "game/net/session.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/log.h"
#include "game/net/gate.h"
#include "game/shell/record.h"
#include "game/shell/settings.h"
#include "protocol/messages/session.h"

namespace rozu {

namespace {

constexpr base::Seconds kKeepAlivePeriod = 15;
/// Each ping is answered, so a link that has brought nothing for this long carries nothing any more.
constexpr base::Seconds kSilenceLimit = 2 * kKeepAlivePeriod;
// Deadlines are checked only this often, so a step with 10 s to spare may be given up about a
// second late.
constexpr base::Seconds kWatchPeriod = 1;
/// Each step is one round trip, or a connect, which takes a few seconds at the most even on a slow phone network.
constexpr base::Seconds kStepDeadline = 10;
/// A link that has carried a session this long has outlived whatever closed the ones before it.
constexpr base::Seconds kLastingLink = 30;
constexpr base::Seconds kFirstRetryDelay = 1;
constexpr base::Seconds kLongestRetryDelay = 16;

NativeQuestion updateQuestion() {
  return {.title = "New version is available!",
          .message = "ROZU TREVLO has been updated to new version,please download now from Google Play.",
          .yes = "Go to Google Play",
          .no = "Cancel"};
}

}  // namespace

Session::Session(const base::Agent& parent, const NetworkEnvironment& environment)
    : environment_(environment), agent_(parent.child()), keepAliveAgent_(agent_.child()) {
  // Both timers belong to `keepAliveAgent_`, so that `pause` stops the pings and the watch
  // together.
  keepAliveAgent_.setInterval(kKeepAlivePeriod, [this] { ping(); });
  keepAliveAgent_.setInterval(kWatchPeriod, [this] { watch(); });
}

// Opens a link and reports the outcome of whichever stage ended the attempt. When an update is
// required, `done` is not called: the player is asked to update instead.
void Session::asyncCheckVersion(OnDone done) {
  open([this, done = std::move(done)](Stage stage, Outcome error) {
    if (stage != Stage::VersionCheck || error != protocol::kUpdateRequired) {
      notify(done, error);
      return;
    }
    onUpdateTip();
    askForUpdate();
  });
}

void Session::askForUpdate() {
  // The game cannot go on, so a player who comes back from the store is asked again.
  environment_.prompts.confirm(updateQuestion(), agent_.guard([this] {
    environment_.screens.openLink(environment_.settings.googleplayurl);
    askForUpdate();
  }),
                               agent_.guard([this] { environment_.screens.endProcess(); }));
}

void Session::asyncConnect(OnDone done) { connectFor(std::move(done), Patience::None); }

void Session::connectFor(OnDone done, Patience patience) {
  // With a link the caller is answered at once. Otherwise `join` is true only for the caller who
  // has to start the attempt.
  if (conn_ != nullptr) {
    notify(done, std::nullopt);
  } else if (opening_.join(std::move(done), patience)) {
    connectForWaiters();
  }
}

void Session::getLoginedConnection(OnDone done) { awaitLogin(std::move(done), Patience::None); }

void Session::awaitLogin(OnDone done, Patience patience) {
  if (connected_ && conn_ != nullptr) {
    notify(done, std::nullopt);
  } else if (connecting_.join(std::move(done), patience)) {
    resumeForWaiters();
  }
}

void Session::relogin(bool isGuest, OnReply<protocol::LoginReply> onReply) {
  if (!logining_.join(std::move(onReply))) return;
  protocol::UserRelogin request;
  // Without a stored guest credential the request goes out with its default fields, and the
  // server's answer decides.
  if (const auto& guest = environment_.record.getGuestAuth()) request = {guest->uid, guest->authid};
  logIn(std::move(request), isGuest, [this](const protocol::LoginReply& reply) { logining_.answer(reply); });
}

void Session::_logined(const protocol::Login& login, bool isGuest) {
  logined_ = true;
  // The link may have gone by the time a login is handed over. The next request then resumes the
  // session by `sid_` on a new link.
  connected_ = conn_ != nullptr;
  sid_ = login.sid;
  account_ = login;
  if (isGuest) environment_.record.saveGuestAuth({login.uid, login.authid});
  onLogin(login);
}

void Session::logout() {
  closeConnection();
  // From here on `ping` no longer opens a link by itself, and `resume` sends nothing.
  logined_ = false;
  account_.reset();
}

void Session::closeConnection() {
  connected_ = false;
  // Tells `handleClose`, which runs as the link closes, that this was intended and must not
  // lengthen the retry delay.
  closing_ = true;
  if (conn_ != nullptr) conn_->close();
  closing_ = false;
  onDisconnect();
}

void Session::registerModule(std::string_view cmd, std::function<void(protocol::JsonView)> handler) {
  // A second handler for the same command replaces the first.
  modules_[std::string(cmd)] = std::move(handler);
}

void Session::pause() { keepAliveAgent_.pause(); }

void Session::resume() {
  keepAliveAgent_.resume();
  // Tries the link at once after a pause, rather than waiting for the next ping to be due.
  if (logined_) sendRequest(protocol::Ping{});
}

void Session::sendLoggedIn(Connection::Packer pack, Connection::ReplyHandler onReply, RequestWay way) {
  // The wait may end much later or in failure, so the packer and handler are kept in the callback.
  // `way.step` decides whether the request gets a deadline once it is sent, and `way.patience`
  // which failures it rides out while waiting.
  awaitLogin([this, pack = std::move(pack), onReply = std::move(onReply),
              step = way.step](Outcome error) { sendUnless(error, pack, onReply, step ? "a request" : nullptr); },
             way.patience);
}

void Session::sendLogin(Connection::Packer pack, bool isGuest, OnReply<protocol::LoginReply> onReply) {
  const auto answered = [this, isGuest, onReply = std::move(onReply)](protocol::JsonView fields) {
    auto reply = protocol::unpackReply<protocol::LoginReply>(fields);
    // Storing such a login would overwrite the only key to a guest's account.
    if (!reply.err && isGuest && (reply.uid.empty() || reply.authid.empty())) reply.err = protocol::kUnusableReply;
    if (!reply.err) _logined(reply, isGuest);
    notify(onReply, reply);
  };
  // Waits for a link only. Waiting for a logged-in one, as other requests do, would try to resume
  // a session that does not exist yet.
  asyncConnect(
      [this, pack = std::move(pack), answered](Outcome error) { sendUnless(error, pack, answered, "the login"); });
}

void Session::sendUnless(Outcome error, const Connection::Packer& pack, Connection::ReplyHandler onReply,
                         const char* step) {
  // The link can be missing even without an error, so the handler is then refused with
  // `kDisconnected` rather than left waiting.
  if (error || conn_ == nullptr) {
    Connection::refuse(onReply, error.value_or(protocol::kDisconnected));
  } else if (step != nullptr) {
    conn_->sendRequest(pack, asStep(*conn_, step, std::move(onReply)));
  } else {
    conn_->sendRequest(pack, std::move(onReply));
  }
}

void Session::ping() {
  if (conn_ == nullptr && logined_) {
    // Pushes reach only a game that has a link, so an idle one opens its own.
    sendRequest(protocol::Ping{}, {}, {.patience = Patience::All});
  } else {
    // Skips the wait for a login, so a link that is not logged in is kept alive too. With neither
    // link nor login, `sendUnless` sends nothing.
    sendUnless(std::nullopt, packer(protocol::Ping{}), {});
  }
}

int Session::beginStep(std::string what, std::function<void()> giveUp) {
  // Numbers only go up, so a late `endStep` for an old step cannot end a newer one.
  steps_.emplace(++lastStep_, Step{std::move(what), keepAliveAgent_.time(), std::move(giveUp)});
  return lastStep_;
}

// False means that `watch` has already given the step up, which callers report as a time-out.
bool Session::endStep(int step) { return steps_.erase(step) > 0; }

// Puts a deadline on one request. If it passes, `watch` drops the step and closes the link; the
// handler that this sets off finds its step gone and reports `kTimedOut` instead of a lost link.
Connection::ReplyHandler Session::asStep(Connection& link, std::string what, Connection::ReplyHandler onReply) {
  const int step = beginStep(std::move(what), [&link] { link.close(); });
  return [this, step, onReply = std::move(onReply)](protocol::JsonView reply) {
    if (!endStep(step)) {
      Connection::refuse(onReply, protocol::kTimedOut);
    } else if (onReply) {
      onReply(reply);
    }
  };
}

bool Session::asksPlayer(Outcome error) const {
  // The least patient waiter of either list decides: a ping that rides out everything does not
  // keep a dialog from a player whose own request waits beside it. This compares enumerators, so
  // they must run from `None` up to `All`.
  switch (std::min(opening_.patience(), connecting_.patience())) {
    case Patience::None:
      return true;
    case Patience::TimeOuts:
      return error != protocol::kTimedOut;
    case Patience::All:
      return false;
  }
  return true;
}

void Session::watch() {
  const base::Seconds now = keepAliveAgent_.time();
  // Collected first, because giving up one step closes a link, which can end other steps and so
  // change `steps_` during the loop.
  std::vector<int> overdue;
  for (const auto& [id, step] : steps_) {
    if (now - step.since >= kStepDeadline) overdue.push_back(id);
  }
  for (const int id : overdue) {
    const auto found = steps_.find(id);
    if (found == steps_.end()) continue;
    const Step step = std::move(found->second);
    // Erased before `giveUp`, so that the handlers it sets off see from `endStep` that the
    // deadline has passed.
    steps_.erase(found);
    base::log("[net] no answer to {} for {:.0f} s: the link is given up", step.what, now - step.since);
    step.giveUp();
  }

  if (connected_ && agent_.time() - linkOpenedAt_ >= kLastingLink) setbacks_ = 0;
  if (conn_ == nullptr) return;
  // The link's number is compared as well as its byte count, since a new link may happen to have
  // brought as many bytes as the old one.
  if (watchedLink_ != links_ || watchedBytes_ != conn_->heard()) {
    watchedLink_ = links_;
    watchedBytes_ = conn_->heard();
    lastHeard_ = now;
  } else if (now - lastHeard_ >= kSilenceLimit) {
    base::log("[net] nothing from the game server for {:.0f} s: the link is taken for lost", now - lastHeard_);
    // As a cut link would, this answers what waits and has the session resumed on a new one.
    conn_->close();
  }
}

base::Seconds Session::retryDelay() const {
  // A link that was cut once is opened again at once.
  if (setbacks_ <= 1) return 0;
  // Doubles with each setback: 2 give 1 s, 3 give 2 s, 4 give 4 s and 6 give 16 s, where the limit
  // holds it.
  return std::min(kLongestRetryDelay, kFirstRetryDelay * std::exp2(setbacks_ - 2));
}

// Runs the stages of one attempt and tells `done` which stage ended it. Each stage has a deadline
// of its own, so a slow attempt can last about 30 s in all.
void Session::open(OnOpened done) {
  attemptBegan_ = agent_.time();
  // Picked anew for each attempt, so a retry may reach another gate.
  const GateAddress& gate = environment_.random.pick(environment_.settings.gates);
  // Set before the gate can answer, which is on a later frame.
  const auto step = std::make_shared<int>();
  Connection& link = asyncGate(agent_, {gate.host, gate.port},
                               [this, step, done = std::move(done)](const protocol::GateAnswer& answer) {
                                 if (!endStep(*step)) {
                                   done(Stage::Gate, protocol::kTimedOut);
                                 } else if (answer.err) {
                                   done(Stage::Gate, answer.err);
                                 } else {
                                   openGameServer({answer.host, answer.port}, done);
                                 }
                               });
  *step = beginStep("the gate", [&link] { link.close(); });
}

void Session::openGameServer(const Endpoint& server, const OnOpened& done) {
  const auto step = std::make_shared<int>();
  Connection& link = Connection::asyncConnect(
      agent_, server,
      {.onConnect =
           [this, step, done](Connection& connection) {
             // Ends the connect step here, as the version check begins one with a fresh deadline.
             endStep(*step);
             checkVersion(connection, done);
           },
       .onConnectError =
           [this, step, done](const std::string& error) {
             done(Stage::Connect, endStep(*step) ? protocol::Error(error) : protocol::kTimedOut);
           },
       .onRequest = [this](const protocol::Message& push) { handlePush(push); },
       .onDisconnect = [this](Connection& connection) { handleClose(connection); }});
  *step = beginStep("the connection to the game server", [&link] { link.close(); });
}

void Session::checkVersion(Connection& connection, OnOpened done) {
  const auto answered = [this, &connection, done = std::move(done)](const protocol::Reply& reply) {
    if (reply.err && reply.err != protocol::kUpdateOptional) {
      // This link has not become `conn_`, so `handleClose` ignores its end and no setback is
      // counted for it.
      connection.close();
      done(Stage::VersionCheck, reply.err);
      return;
    }
    // `asyncCheckVersion` opens a link without looking for an existing one. The old link has to be
    // closed before `conn_` changes, or this would close the new one.
    if (conn_ != nullptr) closeConnection();
    conn_ = &connection;
    ++links_;
    linkOpenedAt_ = agent_.time();
    done(Stage::VersionCheck, std::nullopt);
  };
  connection.sendRequest(packer(protocol::VersionCheck{}),
                         asStep(connection, "the version check", unpacker<protocol::Reply>(answered)));
}

void Session::handlePush(const protocol::Message& push) const {
  // Pushes with no registered handler are dropped.
  if (const auto handler = modules_.find(push.cmd); handler != modules_.end()) handler->second(push.fields());
}

void Session::handleClose(Connection& connection) {
  // Links that never passed the version check, or have been replaced, do not affect the session.
  if (&connection != conn_) return;
  // Cleared before the requests are cancelled, because a refused caller may send again at once and
  // must then wait for a new link.
  conn_ = nullptr;
  connected_ = false;
  if (!closing_) ++setbacks_;
  connection.cancelAllRequest();
  onDisconnect();
}

void Session::connectForWaiters() {
  // Counted from the start of the last attempt, so that one which waited out a deadline is not waited for again.
  const base::Seconds delay = retryDelay() - (agent_.time() - attemptBegan_);
  // With a delay of 4 s and the last attempt begun 3 s ago, 1 s is left; after a longer attempt
  // the next one starts at once.
  if (delay <= 0) return openForWaiters();
  base::log("[net] connecting again in {:.0f} s", delay);
  retry_ = agent_.setTimeout(delay, [this] { openForWaiters(); });
}

void Session::openForWaiters() {
  open([this](Stage stage, Outcome error) {
    if (error) base::log("[net] cannot reach the game server: {}", error->text());
    // Those who wait try again by themselves, and must not do so at once.
    if (error && !asksPlayer(error)) ++setbacks_;
    // Shown whatever the patience of the waiters. They get no answer, as both buttons end the
    // process.
    if (stage == Stage::Gate && error == protocol::kMaintenance) {
      leaveWith(NetworkDialog::Maintenance, environment_.settings.communityUrl);
    } else if (stage == Stage::Gate && asksPlayer(error)) {
      // The waiters stay in `opening_` while the dialog is up, so later callers join them instead
      // of starting an attempt behind it.
      environment_.prompts.showNetworkDialog(NetworkDialog::NoNetwork, agent_.guard([this] { openForWaiters(); }),
                                             agent_.guard([this] {
                                               abandon();
                                               giveUp();
                                             }));
    } else if (stage == Stage::VersionCheck && error == protocol::kUpdateRequired) {
      leaveWith(NetworkDialog::NewVersion, environment_.settings.googleplayurl);
    } else {
      opening_.answer(error);
    }
  });
}

void Session::resumeForWaiters() {
  // Those who wait for the login say what they ride out.
  connectFor(
      [this](Outcome error) {
        if (error == protocol::kTooOften) return resumeLater();
        if (error) return resumeFailed(*error);
        // Sent directly on the link, since a request that waited for the login would be waiting
        // for this very resume.
        sendUnless(std::nullopt, packer(protocol::ConnResume{sid_}),
                   unpacker<protocol::Reply>([this](const protocol::Reply& reply) { resumeAnswered(reply.err); }),
                   "the resume");
      },
      Patience::All);
}

void Session::resumeAnswered(Outcome error) {
  if (error == protocol::kUnknownSession) {
    abandon();
    environment_.screens.loadRelogin();
  } else if (error == protocol::kTooOften) {
    resumeLater();
  } else if (error) {
    resumeFailed(*error);
  } else {
    // Taken out first, so that if an `onConnect` handler loses the link again, new callers start a
    // fresh resume. Those handlers run before the waiters, and with `connected_` set their
    // requests go straight out.
    auto waiters = connecting_.take();
    connected_ = true;
    onConnect();
    waiters.answer(std::nullopt);
  }
}

void Session::resumeFailed(const protocol::Error& error) {
  if (asksPlayer(error)) {
    offerResumeRetry(error);
  } else {
    connecting_.answer(error);
  }
}

void Session::resumeLater() {
  ++setbacks_;
  // The first such refusal counts as one setback, for which `retryDelay` gives 0, so the minimum
  // of 1 s applies.
  const base::Seconds delay = std::max(kFirstRetryDelay, retryDelay());
  base::log("[net] the resume came too soon: asking again in {:.0f} s", delay);
  // Without a link, the connect waits as long itself.
  retry_ = agent_.setTimeout(conn_ != nullptr ? delay : 0, [this] { resumeForWaiters(); });
}

void Session::offerResumeRetry(const protocol::Error& error) {
  const auto retry = [this] {
    // The old waiters are taken out and come back as a single new one. Left in the list, they
    // would make `join` report an attempt under way and nothing would start. The new wait has no
    // patience, so another failure asks the player again.
    getLoginedConnection([waiters = connecting_.take()](Outcome outcome) mutable { waiters.answer(outcome); });
  };
  const auto cancel = [this, error] {
    connecting_.answer(error);
    giveUp();
  };
  environment_.prompts.showNetworkDialog(NetworkDialog::NoNetwork, agent_.guard(retry), agent_.guard(cancel));
}

void Session::leaveWith(NetworkDialog dialog, const std::string& url) {
  const auto exit = agent_.guard([this] { environment_.screens.endProcess(); });
  const auto go = agent_.guard([this, url] {
    environment_.screens.openLink(url);
    environment_.screens.endProcess();
  });
  environment_.prompts.showNetworkDialog(dialog, go, exit);
}

void Session::abandon() {
  // These waiters are dropped without an answer, so `onAbandon` lets the owners of other waiting
  // lists clear theirs as well.
  connecting_.clear();
  // With a connection, a login in flight still gets its reply.
  if (conn_ == nullptr) {
    opening_.clear();
    logining_.clear();
  }
  onAbandon();
}

void Session::giveUp() {
  // Keeps `ping` from opening a link again behind the relink screen.
  logined_ = false;
  environment_.screens.loadRelink();
}

}  // namespace rozu
