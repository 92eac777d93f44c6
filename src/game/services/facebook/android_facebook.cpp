/*
 * Runs the Facebook session, account binding, sharing and Graph queries over the phone's SDK. A
 * login parks its callback in pendingLogin_, and stateChanged answers it once the session has
 * opened or closed. Binding builds on login, and share and sendInvite first pass through prepare,
 * which binds the account or opens the session as needed. Graph queries go through ask, which
 * needs an open session; pictures also pass through a cache and a limited number of slots.
 */
#include "game/services/facebook/android_facebook.h"

#include <array>

#include <fmt/format.h>

#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/services/phone/phone.h"
#include "protocol/codec.h"

namespace rozu {
namespace {

constexpr std::string_view kLoginScreen = "Facebook Activity";
// Indexed by the numeric value of FacebookState, so the order must follow that enum. A value past
// the end makes at() throw.
constexpr std::array<std::string_view, 6> kStateNames = {"CREATED", "CREATED_TOKEN_LOADED", "OPENING",
                                                         "OPENED",  "CLOSED_LOGIN_FAILED",  "CLOSED"};

Story placeholderStory() {
  return {.name = "台球",
          .caption = "测试",
          .description = "测试台球FB分享！",
          .link = "https://example.com/",
          .picture = "https://example.com/logo.png"};
}

}  // namespace

AndroidFacebook::AndroidFacebook(const ServiceEnvironment& environment)
    : Facebook(environment),
      sdk_(environment.phone.facebook()),
      listening_(sdk_.stateChanged.add([this](FacebookState state) { stateChanged(state); })) {}

void AndroidFacebook::makeTestText(const std::string& text) { environment().phone.makeText(text); }

// The session

void AndroidFacebook::stateChanged(FacebookState state) {
  makeTestText(fmt::format("<提示>登陆facebook CallBack: {}", kStateNames.at(static_cast<std::size_t>(state))));
  // Intermediate states such as OPENING leave the waiting login alone.
  if (state == FacebookState::Opened || isClosed(state)) {
    // The slot is emptied before the callback runs, so the callback may start a new login without
    // having it wiped out, and is not called again by the next change.
    notify(std::exchange(pendingLogin_, nullptr), sdk_.accessToken());
  }
}

void AndroidFacebook::login(OnToken onToken) {
  const auto state = sdk_.state();
  // With no state to go by, the login fails at once and nothing is left waiting.
  if (!state) return notify(onToken, "");

  // The callback is parked before the session is opened, so a state change that comes during the
  // opening call already finds it.
  loginWithToken("", std::move(onToken));
  if (*state == FacebookState::Opened || isClosed(*state)) {
    sdk_.openActiveSession();
  } else {
    sdk_.openForRead();
  }
  environment().analytics.setScreen(kLoginScreen);
}

void AndroidFacebook::loginWithToken(const std::string& /*token*/, OnToken onToken) {
  // The new callback takes the slot before the old one is answered. If A waits and B arrives, A
  // gets an empty token and B waits on.
  notify(std::exchange(pendingLogin_, std::move(onToken)), "");
}

void AndroidFacebook::restore(OnToken onToken) {
  // Any other state gives an empty token, an already opened session included.
  if (sdk_.state() != FacebookState::CreatedTokenLoaded) return notify(onToken, "");
  login(std::move(onToken));
}

// Binding

void AndroidFacebook::bindFB(OnDone done) {
  environment().analytics.setScreen(kLoginScreen);
  login([this, done = std::move(done)](const std::string& token) {
    // The token decides the outcome: an empty one ends the binding with kNoToken, another goes on
    // to the game server.
    token.empty() ? notify(done, kNoToken) : bindWith(token, done);
  });
}

void AndroidFacebook::bindWith(const std::string& token, const OnDone& done) {
  Network& network = environment().network;
  network.user.FBBind(token, [this, &network, token, done](const protocol::LoginReply& reply) {
    if (reply.err) {
      // Refusing the switch also closes the Facebook session, because its account belongs to
      // another game account.
      const auto decline = [this, done] {
        logout();
        notify(done, kDeclined);
      };
      return environment().frontEnd.showCannotBind([this, token] { switchAccount(token); }, decline);
    }
    environment().analytics.sendEvent("Facebook", "Bind Facebook Success");
    // The reply to the binding is treated as a full login, no longer as a guest, and the account
    // info is asked for again before the caller hears of success.
    network.session._logined(reply, /*isGuest=*/false);
    network.user.getAccountInfo();
    notify(done, std::nullopt);
  });
}

void AndroidFacebook::switchAccount(const std::string& token) {
  environment().analytics.sendEvent("Facebook", "Bind Facebook Success", "LoginFB");
  // The current game session ends before the login with the same token starts. From here the front
  // end takes over, with the login error or with the loading screen.
  environment().network.session.logout();
  FBLogin(token, [&frontEnd = environment().frontEnd](const auto& error) {
    error ? frontEnd.fbLoginError() : frontEnd.loadLocale();
  });
}

// Stories and invitations

void AndroidFacebook::prepare(std::string_view button, OnDone then) {
  // The view `button` is kept until the answer arrives, so callers must pass text that lives on,
  // such as a literal. `then` is called directly on some paths and must not be empty.
  askIfBound([this, button, then = std::move(then)](bool bound) {
    if (!bound) {
      environment().analytics.sendEvent("Facebook", button);
      return bindFB(then);
    }
    if (isOpened()) return then(std::nullopt);
    // A failed login is not passed on as an error, so the callers look at isOpened() again before
    // they use the session.
    login([then](const std::string&) { then(std::nullopt); });
  });
}

void AndroidFacebook::share(const std::optional<Story>& story, OnShared onShared) {
  prepare("Touch Share Button", [this, story, onShared = std::move(onShared)](const auto& error) {
    if (error) return notify(onShared, error, "");
    if (!isOpened()) return notify(onShared, kNoToken, "");
    post(story.value_or(placeholderStory()), onShared);
  });
}

void AndroidFacebook::post(const Story& story, const OnShared& onShared) {
  sdk_.webShareDialog(story, [this, onShared](const FeedOutcome& outcome) {
    if (outcome.error) return notify(onShared, kFeedFailed, *outcome.error);
    // No error and no id means that nothing was posted, which earns no award.
    if (!outcome.postId) return notify(onShared, kNotPosted, "");
    // The award is claimed without waiting for its reply, so the caller may hear of the post
    // before the chips are added.
    claimShareAward();
    notify(onShared, std::nullopt, *outcome.postId);
  });
}

void AndroidFacebook::sendInvite(const std::optional<std::string>& text, OnDone done) {
  // `done` hears how the binding went; the sending itself reports nothing back.
  prepare("Touch Invite Button", [this, text, done = std::move(done)](const auto& error) {
    if (!error && isOpened()) sdk_.sendInvite(text.value_or("Rozu Trevlo!"));
    notify(done, error);
  });
}

// The Graph

template <class Body>
void AndroidFacebook::ask(const GraphRequest& request, OnReply<protocol::ReplyWith<Body>> onReply) {
  using Answer = protocol::ReplyWith<Body>;
  // Answers at once with kClosed and sends no request. An answer that cannot be read as Body gives
  // kFailed instead.
  if (!isOpened()) return notify(onReply, protocol::failure<Answer>(graph::kClosed));
  sdk_.request(request, [onReply = std::move(onReply)](const std::optional<std::string>& json) {
    auto body = protocol::fromJson<Body>(json.value_or(""));
    notify(onReply, body ? protocol::success(std::move(*body)) : protocol::failure<Answer>(graph::kFailed));
  });
}

void AndroidFacebook::getInfo(OnReply<graph::PersonReply> onReply) {
  ask({"/me", {{"fields", "name"}}}, std::move(onReply));
}

void AndroidFacebook::getUserInfo(OnReply<graph::PersonReply> onReply) {
  if (isOpened()) ask({"/me"}, std::move(onReply));
}

void AndroidFacebook::getFriendsList(OnReply<graph::FriendsReply> onReply) {
  ask({"/me/friends", {{"fields", "installed,name"}}}, std::move(onReply));
}

void AndroidFacebook::getScores(OnReply<graph::ScoresReply> onReply) {
  ask({"/me/scores", {{"fields", "score"}}}, std::move(onReply));
}

void AndroidFacebook::getScoresList(OnReply<graph::ScoresReply> onReply) {
  ask({fmt::format("/{}/scores", sdk_.applicationId()), {{"fields", "score"}}}, std::move(onReply));
}

void AndroidFacebook::updateScores(int /*score*/, OnReply<graph::ScoresReply> onReply) {
  notify(onReply, protocol::failure<graph::ScoresReply>("unsupported"));
}

void AndroidFacebook::getPicture(const std::string& id, OnReply<graph::PictureReply> onReply) {
  // Each look-up that is started holds a slot until it calls release, so every path through
  // lookUpPicture has to end in `answer`.
  pictureSlots_.run([this, id, onReply = std::move(onReply)] { lookUpPicture(id, onReply); });
}

void AndroidFacebook::lookUpPicture(const std::string& id, const OnReply<graph::PictureReply>& onReply) {
  const auto answer = [this, id, onReply](const graph::PictureReply& reply) {
    // Failures are not kept, so a later call may ask again. Storing comes before the release, so
    // that a look-up of the same id that starts on the freed slot finds the picture.
    if (!reply.err) pictures_.emplace(id, reply);
    pictureSlots_.release();
    notify(onReply, reply);
  };
  // The cache is read once a slot is held, not when the call was made, so a look-up that had to
  // wait profits from those before it. Emplacing a known id changes nothing, so the reference
  // stays good.
  if (const auto known = pictures_.find(id); known != pictures_.end()) return answer(known->second);
  ask<graph::Picture>(
      {fmt::format("/{}/picture", id), {{"redirect", "0"}, {"height", "64"}, {"width", "64"}, {"type", "normal"}}},
      answer);
}

}  // namespace rozu
