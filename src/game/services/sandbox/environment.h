#pragma once

#include <string_view>

#include "base/agent.h"
#include "base/random.h"
#include "base/wall_clock.h"
#include "engine/host/files.h"
#include "engine/host/native/native_views.h"

namespace kivo {
class Ui;
}

namespace rozu {
class Configurations;
class Fetcher;
class UserRequests;
}  // namespace rozu

/// A stand-in for the phone's side of the services, through which a player can reach all of them. No money moves and
/// nothing leaves the machine.
namespace rozu::sandbox {

/// All that the sandbox remembers.
inline constexpr std::string_view kPurchasesUri = "@data://sandbox/purchases.json";
inline constexpr std::string_view kFacebookTokenUri = "@data://sandbox/facebook_token.txt";
/// Whoever wants the game launched by a notification leaves its action here.
inline constexpr std::string_view kLaunchActionUri = "@data://sandbox/launch_action.json";

/// What it writes in place of sending.
inline constexpr std::string_view kAnalyticsLogUri = "@data://sandbox/analytics.log";
inline constexpr std::string_view kAlarmLogUri = "@data://sandbox/alarms.log";
inline constexpr std::string_view kFacebookLogUri = "@data://sandbox/facebook.log";

/// How long its pretended servers take to answer.
inline constexpr base::Seconds kLatency = 0.1;

/// All of it must outlive the sandbox.
struct Environment {
  kivo::Ui& ui;
  kivo::NativeViews& nativeViews;
  kivo::Files& files;
  const base::WallClock& clock;
  base::Random& random;
  Configurations& configs;
  /// Tells which of the profiles have the game.
  UserRequests& players;
  /// Fetches the addresses that are not the sandbox's own.
  Fetcher& http;
};

}  // namespace rozu::sandbox
