#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/net/on_reply.h"
#include "game/services/environment.h"
#include "game/services/facebook/graph.h"
#include "game/services/phone/facebook_sdk.h"

namespace rozu {

/// The game's only road to Facebook. Any callback may be left empty, and may be called before the call returns.
class Facebook {
 public:
  /// Gets an empty token when the login failed or was cancelled.
  using OnToken = std::function<void(const std::string& token)>;
  /// Gets no error and the post's id, or an error and perhaps Facebook's words for it.
  using OnShared = std::function<void(const std::optional<protocol::Error>&, const std::string& detail)>;

  /// The errors of `bindFB`, which `share` and `sendInvite` pass on.
  static constexpr int kNoToken = 1;
  static constexpr int kDeclined = 2;
  /// The errors of the feed dialog.
  static constexpr int kNotPosted = 1;
  static constexpr int kFeedFailed = 2;

  /// The real thing on Android. Elsewhere nobody can log in, and the lists are samples.
  [[nodiscard]] static std::unique_ptr<Facebook> forPlatform(const ServiceEnvironment& environment);
  virtual ~Facebook() = default;

  [[nodiscard]] virtual bool isOpened() const = 0;
  /// Opens the Facebook session, asking the player if need be. A login that still waits is answered as failed.
  virtual void login(OnToken onToken) = 0;
  /// Opens the session only if a token is cached from an earlier run.
  virtual void restore(OnToken onToken) = 0;
  virtual void logout() = 0;

  /// Waits, as `login` does, for the session to open or close, and then answers with its token. It opens nothing
  /// itself and reads nothing of `token`; an earlier caller still waiting is answered with no token.
  virtual void loginWithToken(const std::string& token, OnToken onToken) = 0;
  /// Logs in to the game server with a token of `login` or `restore`. An empty one fails at once with kNoToken.
  void FBLogin(const std::string& token, OnDone done);
  /// Ties a Facebook account to the game account. If it belongs to another, the player may switch to that one; the
  /// game then goes on to another screen and `done` is never called.
  virtual void bindFB(OnDone done) = 0;

  /// These two bind the account first if it is not bound. The first three posts earn chips, which are added to the
  /// player's record without `updateInfoEvent`. Without a story a placeholder is posted.
  virtual void share(const std::optional<Story>& story, OnShared onShared) = 0;
  virtual void sendInvite(const std::optional<std::string>& text, OnDone done) = 0;

  virtual void getInfo(OnReply<graph::PersonReply> onReply) = 0;
  /// The player's profile with Facebook's default fields. While the session is closed nothing is asked or answered.
  virtual void getUserInfo(OnReply<graph::PersonReply> onReply) = 0;
  virtual void getFriendsList(OnReply<graph::FriendsReply> onReply) = 0;
  /// The player's scores, and everybody's in this application.
  virtual void getScores(OnReply<graph::ScoresReply> onReply) = 0;
  virtual void getScoresList(OnReply<graph::ScoresReply> onReply) = 0;
  virtual void updateScores(int score, OnReply<graph::ScoresReply> onReply) = 0;
  /// The address of a 64-pixel profile picture. Each is asked for once in a run.
  virtual void getPicture(const std::string& id, OnReply<graph::PictureReply> onReply) = 0;

  /// A short notice on Android, a line in the log elsewhere.
  virtual void makeTestText(const std::string& text) = 0;

 protected:
  explicit Facebook(const ServiceEnvironment& environment) : environment_(environment) {}

  [[nodiscard]] const ServiceEnvironment& environment() const { return environment_; }
  /// Tells whether the game account is bound to Facebook.
  void askIfBound(std::function<void(bool bound)> onAnswer);
  void claimShareAward();

 private:
  const ServiceEnvironment& environment_;
};

}  // namespace rozu
