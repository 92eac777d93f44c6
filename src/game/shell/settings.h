#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rozu {

struct GateAddress {
  static constexpr std::uint16_t kDefaultPort = 9527;

  std::string host;
  std::uint16_t port = kDefaultPort;

  /// Reads "HOST" or "HOST:PORT". Throws std::invalid_argument with a line fit for the user.
  [[nodiscard]] static GateAddress parse(std::string_view text);

  bool operator==(const GateAddress&) const = default;
};

/// `PAYCFG`: the stores whose unfinished purchases are looked for at each login.
struct PaymentSwitches {
  bool google = true;
  bool appstore = false;
};

/// Where this build finds its servers and web pages. Fixed before the game starts.
struct Settings {
  /// Each connection attempt draws one of them.
  std::vector<GateAddress> gates = {{"127.0.0.1"}};
  /// Base address of the content server, which also hosts the notice board: "http://HOST[:PORT][/PATH]".
  std::string updateUrl = "http://127.0.0.1:9529/";
  /// Seconds of game time that a transfer may stay silent before it fails; 0 waits for ever.
  double httpPatience = 30;

  PaymentSwitches payment;

  std::string googleplayurl = "https://example.com/store/rozu-trevlo";
  std::string communityUrl = "https://example.com/community/rozu-trevlo";
  std::string supportAddress = "support@example.com";

  /// The address of a file on the content server.
  [[nodiscard]] std::string contentUrl(std::string_view path) const;
  [[nodiscard]] std::string noticeRevisionUrl() const { return contentUrl("notice-board/index.rev"); }
  [[nodiscard]] std::string bulletinUrl() const { return contentUrl("notice-board/index.html"); }
};

}  // namespace rozu
