#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/agent.h"

namespace rozu {

/// The phone's analytics helper.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;

  /// `operation` is the helper's own name for the kind of report, such as "sendEvent".
  virtual void report(std::string_view operation, const std::vector<std::string_view>& texts) = 0;
  /// Where the install came from.
  [[nodiscard]] virtual std::optional<std::string> campaignSource() const = 0;
};

/// Reports what the player does. No report ever fails towards its sender.
class Analytics {
 public:
  using Text = std::string_view;

  /// Without a helper, as on the desktop and on iOS, reports are only logged.
  explicit Analytics(AnalyticsSdk* sdk) : sdk_(sdk) {}

  void sendEvent(Text category, Text action, Text label = "ok", Text value = "0") const;
  void setScreen(Text screen) const;
  /// Goes out in milliseconds, rounded up.
  void sendUserTiming(Text category, Text name, base::Seconds elapsed, Text label = "ok") const;
  void setUserID(Text userId) const;

  void sendTrasaction(Text transaction, Text affiliation, Text currency, Text revenue, Text shipping, Text tax) const;
  void sendItem(Text transaction, Text product, Text name, Text category, Text currency, Text price,
                Text quantity) const;
  void sendSocial(Text network, Text action, Text target) const;
  [[nodiscard]] std::optional<std::string> getCampaignSource() const;

 private:
  void logAndForward(Text operation, const std::vector<Text>& texts) const;
  void forward(Text operation, const std::vector<Text>& texts) const;

  AnalyticsSdk* sdk_;
};

}  // namespace rozu
