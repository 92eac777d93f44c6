#include "game/net/session.h"

#include <algorithm>
#include <cmath>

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
constexpr base::Seconds kWatchPeriod = 1;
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
  keepAliveAgent_.setInterval(kKeepAlivePeriod, [this] { ping(); });
  keepAliveAgent_.setInterval(kWatchPeriod, [this] { watch(); });
}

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

void Session::asyncConnect(OnDone done) {
  if (conn_ != nullptr) {
    notify(done, std::nullopt);
  } else if (opening_.join(std::move(done))) {
    connectForWaiters();
  }
}

void Session::getLoginedConnection(OnDone done) {
  if (connected_ && conn_ != nullptr) {
    notify(done, std::nullopt);
  } else if (connecting_.join(std::move(done))) {
    resumeForWaiters();
  }
}

void Session::relogin(bool isGuest, OnReply<protocol::LoginReply> onReply) {
  if (!logining_.join(std::move(onReply))) return;
  protocol::UserRelogin request;
  if (const auto& guest = environment_.record.getGuestAuth()) request = {guest->uid, guest->authid};
  logIn(std::move(request), isGuest, [this](const protocol::LoginReply& reply) { logining_.answer(reply); });
}

void Session::_logined(const protocol::Login& login, bool isGuest) {
  logined_ = true;
  connected_ = conn_ != nullptr;
  sid_ = login.sid;
  account_ = login;
  if (isGuest) environment_.record.saveGuestAuth({login.uid, login.authid});
  onLogin(login);
}

void Session::logout() {
  closeConnection();
  logined_ = false;
  account_.reset();
}

void Session::closeConnection() {
  connected_ = false;
  closing_ = true;
  if (conn_ != nullptr) conn_->close();
  closing_ = false;
  onDisconnect();
}

void Session::registerModule(std::string_view cmd, std::function<void(protocol::JsonView)> handler) {
  modules_[std::string(cmd)] = std::move(handler);
}

void Session::pause() { keepAliveAgent_.pause(); }

void Session::resume() {
  keepAliveAgent_.resume();
  if (logined_) sendRequest(protocol::Ping{});
}

void Session::sendLoggedIn(Connection::Packer pack, Connection::ReplyHandler onReply) {
  getLoginedConnection([this, pack = std::move(pack), onReply = std::move(onReply)](Outcome error) {
    sendUnless(error, pack, onReply);
  });
}

void Session::sendLogin(Connection::Packer pack, bool isGuest, OnReply<protocol::LoginReply> onReply) {
  const auto answered = [this, isGuest, onReply = std::move(onReply)](protocol::JsonView fields) {
    auto reply = protocol::unpackReply<protocol::LoginReply>(fields);
    // Storing such a login would overwrite the only key to a guest's account.
    if (!reply.err && isGuest && (reply.uid.empty() || reply.authid.empty())) reply.err = protocol::kUnusableReply;
    if (!reply.err) _logined(reply, isGuest);
    notify(onReply, reply);
  };
  asyncConnect([this, pack = std::move(pack), answered](Outcome error) { sendUnless(error, pack, answered); });
}

void Session::sendUnless(Outcome error, const Connection::Packer& pack, Connection::ReplyHandler onReply) {
  if (error || conn_ == nullptr) {
    Connection::refuse(onReply, error.value_or(protocol::kDisconnected));
  } else {
    conn_->sendRequest(pack, std::move(onReply));
  }
}

void Session::ping() { sendUnless(std::nullopt, packer(protocol::Ping{}), {}); }

void Session::watch() {
  if (connected_ && agent_.time() - linkOpenedAt_ >= kLastingLink) setbacks_ = 0;
  if (conn_ == nullptr) return;
  const base::Seconds now = keepAliveAgent_.time();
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
  return std::min(kLongestRetryDelay, kFirstRetryDelay * std::exp2(setbacks_ - 2));
}

void Session::open(OnOpened done) {
  const GateAddress& gate = environment_.random.pick(environment_.settings.gates);
  asyncGate(agent_, {gate.host, gate.port}, [this, done = std::move(done)](const protocol::GateAnswer& answer) {
    if (answer.err) {
      done(Stage::Gate, answer.err);
    } else {
      openGameServer({answer.host, answer.port}, done);
    }
  });
}

void Session::openGameServer(const Endpoint& server, const OnOpened& done) {
  Connection::asyncConnect(agent_, server,
                           {.onConnect = [this, done](Connection& connection) { checkVersion(connection, done); },
                            .onConnectError = [done](const std::string& error) { done(Stage::Connect, error); },
                            .onRequest = [this](const protocol::Message& push) { handlePush(push); },
                            .onDisconnect = [this](Connection& connection) { handleClose(connection); }});
}

void Session::checkVersion(Connection& connection, OnOpened done) {
  const auto answered = [this, &connection, done = std::move(done)](const protocol::Reply& reply) {
    if (reply.err && reply.err != protocol::kUpdateOptional) {
      connection.close();
      done(Stage::VersionCheck, reply.err);
      return;
    }
    if (conn_ != nullptr) closeConnection();
    conn_ = &connection;
    ++links_;
    linkOpenedAt_ = agent_.time();
    done(Stage::VersionCheck, std::nullopt);
  };
  connection.sendRequest(packer(protocol::VersionCheck{}), unpacker<protocol::Reply>(answered));
}

void Session::handlePush(const protocol::Message& push) const {
  if (const auto handler = modules_.find(push.cmd); handler != modules_.end()) handler->second(push.fields());
}

void Session::handleClose(Connection& connection) {
  if (&connection != conn_) return;
  conn_ = nullptr;
  connected_ = false;
  if (!closing_) ++setbacks_;
  connection.cancelAllRequest();
  onDisconnect();
}

void Session::connectForWaiters() {
  const base::Seconds delay = retryDelay();
  if (delay <= 0) return openForWaiters();
  base::log("[net] connecting again in {:.0f} s", delay);
  retry_ = agent_.setTimeout(delay, [this] { openForWaiters(); });
}

void Session::openForWaiters() {
  open([this](Stage stage, Outcome error) {
    if (error) base::log("[net] cannot reach the game server: {}", error->text());
    if (stage == Stage::Gate && error == protocol::kMaintenance) {
      leaveWith(NetworkDialog::Maintenance, environment_.settings.communityUrl);
    } else if (stage == Stage::Gate) {
      environment_.prompts.showNetworkDialog(NetworkDialog::NoNetwork, agent_.guard([this] { connectForWaiters(); }),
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
  asyncConnect([this](Outcome error) {
    if (error == protocol::kTooOften) return resumeLater();
    if (error) {
      offerResumeRetry(*error);
      return;
    }
    sendUnless(std::nullopt, packer(protocol::ConnResume{sid_}),
               unpacker<protocol::Reply>([this](const protocol::Reply& reply) { resumeAnswered(reply.err); }));
  });
}

void Session::resumeAnswered(Outcome error) {
  if (error == protocol::kUnknownSession) {
    abandon();
    environment_.screens.loadRelogin();
  } else if (error == protocol::kTooOften) {
    resumeLater();
  } else if (error) {
    offerResumeRetry(*error);
  } else {
    auto waiters = connecting_.take();
    connected_ = true;
    onConnect();
    waiters.answer(std::nullopt);
  }
}

void Session::resumeLater() {
  ++setbacks_;
  const base::Seconds delay = std::max(kFirstRetryDelay, retryDelay());
  base::log("[net] the resume came too soon: asking again in {:.0f} s", delay);
  // Without a link, the connect waits as long itself.
  retry_ = agent_.setTimeout(conn_ != nullptr ? delay : 0, [this] { resumeForWaiters(); });
}

void Session::offerResumeRetry(const protocol::Error& error) {
  const auto retry = [this] {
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
  connecting_.clear();
  // With a connection, a login in flight still gets its reply.
  if (conn_ == nullptr) {
    opening_.clear();
    logining_.clear();
  }
  onAbandon();
}

void Session::giveUp() {
  logined_ = false;
  environment_.screens.loadRelink();
}

}  // namespace rozu
