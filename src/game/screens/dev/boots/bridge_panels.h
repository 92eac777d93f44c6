#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

namespace routes {

struct FacebookPanel {
  static constexpr std::string_view kName = "facebook.uilist";
};
struct PushPanel {
  static constexpr std::string_view kName = "gcm.uilist";
};
struct StorePanel {
  static constexpr std::string_view kName = "iab.uilist";
};
struct PaypalPanel {
  static constexpr std::string_view kName = "paypal.uilist";
};
/// Has no buttons: it sends its events as it opens.
struct AnalyticsSamples {
  static constexpr std::string_view kName = "gms.uilist";
};

}  // namespace routes

/// Buttons that each call one operation of a platform service, over a line that shows the last answer.
class BridgePanel {
 public:
  BridgePanel(Client& client, base::Agent agent, routes::FacebookPanel route);
  BridgePanel(Client& client, base::Agent agent, routes::PushPanel route);
  BridgePanel(Client& client, base::Agent agent, routes::StorePanel route);
  BridgePanel(Client& client, base::Agent agent, routes::PaypalPanel route);
  BridgePanel(Client& client, base::Agent agent, routes::AnalyticsSamples route);

 private:
  struct Entry {
    std::string name;
    std::string detail;
    std::function<void()> action;
  };

  BridgePanel(Client& client, base::Agent agent, const std::string& title);

  void build(const std::vector<Entry>& entries) const;
  [[nodiscard]] Entry hideEntry() const;
  [[nodiscard]] Entry missingEntry(const std::string& name, std::string detail) const;
  /// A callback that reports the reply to the operation `name`.
  template <class Reply>
  [[nodiscard]] std::function<void(const Reply&)> reporter(std::string name) const;
  void report(const std::string& line) const;

  Client& client_;
  base::Agent agent_;
  kivo::Layout page_;
};

}  // namespace rozu
