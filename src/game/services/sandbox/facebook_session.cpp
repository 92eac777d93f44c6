/*
 * Plays the part of a Facebook session whose user is a profile picked from a local directory. A
 * login, from the cached token or from the profile dialog, ends in finishOpening, which sets the
 * user, caches the token and announces the new state. Graph requests then go to the graph server
 * on that user's behalf, while posts and invitations are confirmed in a dialog and written to the
 * journal.
 */
#include "game/services/sandbox/facebook_session.h"

#include <fmt/format.h>

#include "base/log.h"

namespace rozu::sandbox {

FacebookSession::FacebookSession(const Environment& environment, const base::Agent& agent, GraphServer& graph)
    : environment_(environment),
      agent_(agent),
      graph_(graph),
      sheets_(environment, agent),
      journal_(environment, kFacebookLogUri),
      state_(environment.files.exists(kFacebookTokenUri) ? FacebookState::CreatedTokenLoaded : FacebookState::Created) {
}

std::string FacebookSession::accessToken() const { return me_ != nullptr ? protocol::sandbox::tokenFor(me_->id) : ""; }

void FacebookSession::change(FacebookState state) {
  state_ = state;
  stateChanged(state);
}

void FacebookSession::openForRead() {
  if (state_ == FacebookState::Created) return openActiveSession();
  // A session that is opening, open or closed is left alone; after a close only openActiveSession
  // starts again.
  if (state_ != FacebookState::CreatedTokenLoaded) return;
  state_ = FacebookState::Opening;
  const Person* cached = graph_.directory().profileOf(environment_.files.read(kFacebookTokenUri).value_or(""));
  // The timeout puts off even a cached login, so stateChanged fires after this call has returned.
  // A null profile ends as a failed login.
  agent_.setTimeout(0, [this, cached] { finishOpening(cached); });
}

void FacebookSession::openActiveSession() {
  me_ = nullptr;
  state_ = FacebookState::Opening;
  sheets_.chooseProfile(graph_.directory().profiles, [this](const Person* profile) { finishOpening(profile); });
}

void FacebookSession::finishOpening(const Person* profile) {
  // A logout while the dialog is up has already moved the state to Closed, and this drops the late
  // answer.
  if (state_ != FacebookState::Opening) return;
  me_ = profile;
  // me_ has to be set first because accessToken derives the token from it. A true result from
  // write means that it failed.
  if (me_ != nullptr && environment_.files.write(kFacebookTokenUri, accessToken(), base::Access::OwnerOnly)) {
    base::log("[sandbox] the Facebook login will not outlast this run");
  }
  change(me_ != nullptr ? FacebookState::Opened : FacebookState::ClosedLoginFailed);
}

void FacebookSession::closeAndClearTokenInformation() {
  me_ = nullptr;
  if (environment_.files.remove(kFacebookTokenUri)) base::log("[sandbox] the Facebook token stays cached");
  // The user and the cached token are cleared in any state, but a session that is already closed
  // is not announced again.
  if (!isClosed(state_)) change(FacebookState::Closed);
}

void FacebookSession::request(const GraphRequest& request, OnGraph onCompleted) {
  if (me_ != nullptr) return graph_.answer(*me_, request, std::move(onCompleted));
  agent_.setTimeout(kLatency, [onCompleted = std::move(onCompleted)] { onCompleted(std::nullopt); });
}

void FacebookSession::webShareDialog(const Story& story, std::function<void(const FeedOutcome&)> onComplete) {
  if (me_ == nullptr) {
    agent_.setTimeout(0, [onComplete] { onComplete({.postId = {}, .error = "The session is not open."}); });
    return;
  }
  // The author is captured because a logout may clear me_ while the dialog is open.
  sheets_.confirmPost(*me_, story, [this, author = me_, story, onComplete](bool posted) {
    if (!posted) return onComplete({});
    journal_.add("post", {author->name, story.name, story.caption, story.description, story.link, story.picture});
    environment_.nativeViews.makeText("Posted to your sandbox timeline.");
    // Post ids count up within this object: the first by author 42 is "42_1".
    onComplete({.postId = fmt::format("{}_{}", author->id, ++posts_), .error = {}});
  });
}

void FacebookSession::sendInvite(const std::string& text) {
  if (me_ == nullptr) return;
  FacebookSheets::People withoutGame;
  for (const Person& person : graph_.directory().friends) {
    if (!person.game) withoutGame.push_back(&person);
  }
  sheets_.chooseGuests(text, withoutGame, [this, host = me_, text](const FacebookSheets::People& guests) {
    if (guests.empty()) return;
    for (const Person* guest : guests) journal_.add("invite", {host->name, guest->name, text});
    const std::string whom = guests.size() == 1 ? guests.front()->name : fmt::format("{} friends", guests.size());
    environment_.nativeViews.makeText(fmt::format("Invitation sent to {}.", whom));
  });
}

}  // namespace rozu::sandbox
