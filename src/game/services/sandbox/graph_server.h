#pragma once

#include <optional>

#include "game/services/phone/facebook_sdk.h"
#include "game/services/sandbox/environment.h"
#include "game/update/http_client.h"
#include "protocol/sandbox.h"

namespace rozu::sandbox {

using protocol::sandbox::Person;

inline constexpr std::string_view kApplicationId = "8008";

/// The resource name of somebody's profile picture.
[[nodiscard]] std::string pictureOf(const Person& person);

/// Facebook's servers: the Graph interface over the people of "res://sandbox/facebook.json", and their pictures.
class GraphServer final : public Fetcher {
 public:
  GraphServer(const Environment& environment, base::Agent agent)
      : environment_(environment), agent_(std::move(agent)) {}

  /// Read at its first use.
  [[nodiscard]] const protocol::sandbox::Directory& directory();

  /// `me` is one of the directory's profiles.
  void answer(const Person& me, const GraphRequest& request, FacebookSdk::OnGraph onCompleted);
  void get(std::string url, std::function<void(Fetched)> onData) override;

 private:
  void listFriends(const Person& me, const FacebookSdk::OnGraph& onCompleted);
  [[nodiscard]] std::optional<std::string> lookUp(const Person& me, std::string_view path);

  const Environment& environment_;
  base::Agent agent_;
  std::optional<protocol::sandbox::Directory> directory_;
};

}  // namespace rozu::sandbox
