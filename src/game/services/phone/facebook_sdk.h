#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "protocol/fields.h"

namespace rozu {

enum class FacebookState { Created, CreatedTokenLoaded, Opening, Opened, ClosedLoginFailed, Closed };

[[nodiscard]] constexpr bool isClosed(FacebookState state) {
  return state == FacebookState::Closed || state == FacebookState::ClosedLoginFailed;
}

/// A post for the player's feed. `link` and `picture` are addresses.
struct Story {
  std::string name;
  std::string caption;
  std::string description;
  std::string link;
  std::string picture;
  PROTOCOL_FIELDS(name, caption, description, link, picture);
};

/// How the feed dialog ended. With neither, the player closed it without posting.
struct FeedOutcome {
  std::optional<std::string> postId;
  std::optional<std::string> error;
};

struct GraphRequest {
  std::string path;
  std::map<std::string, std::string> params = {};
  std::string method = "GET";
};

/// Facebook's SDK, and the active session in it.
class FacebookSdk {
 public:
  /// Gets the reply's JSON text, or nothing when the request failed.
  using OnGraph = std::function<void(const std::optional<std::string>& json)>;

  virtual ~FacebookSdk() = default;

  /// Nothing while there is no active session.
  [[nodiscard]] virtual std::optional<FacebookState> state() const = 0;
  /// Empty unless the session is open.
  [[nodiscard]] virtual std::string accessToken() const = 0;
  [[nodiscard]] virtual std::string applicationId() const = 0;

  /// Opens a session that is neither open nor closed yet. With a cached token the player is not asked.
  virtual void openForRead() = 0;
  /// Replaces the active session by a new one and opens that.
  virtual void openActiveSession() = 0;
  virtual void closeAndClearTokenInformation() = 0;

  /// These two answer once, on a later frame.
  virtual void request(const GraphRequest& request, OnGraph onCompleted) = 0;
  virtual void webShareDialog(const Story& story, std::function<void(const FeedOutcome&)> onComplete) = 0;
  virtual void sendInvite(const std::string& text) = 0;

  base::Signal<FacebookState> stateChanged;
};

}  // namespace rozu
