#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/reply.h"

namespace protocol {

inline constexpr std::uint16_t kGatePort = 9527;

/// The gate's `err` while the game servers are down for maintenance.
inline constexpr int kMaintenance = 1;

/// What a gate pushes as soon as a client connects, before it closes.
struct GateAnswer {
  std::optional<Error> err;
  std::string host;
  std::uint16_t port = 0;
  PROTOCOL_MESSAGE("gate.answer", err, host, port);
};

/// The version check's `err` when this client is too old to be served.
inline constexpr int kUpdateRequired = 1;
/// The version check's `err` when a newer client exists but this one is served.
inline constexpr int kUpdateOptional = 2;

/// The first request on every game server connection. The defaults are this build's version.
struct VersionCheck {
  int Package = 1000105;
  std::string VersionString = "1.0.1.5";
  int GoogleVersionCode = 12;
  int Version = 17;
  PROTOCOL_REQUEST("version.checkAndroid", Reply, Package, VersionString, GoogleVersionCode, Version);
};

struct Ping {
  PROTOCOL_REQUEST("ping", Reply);
};

/// The `err` of a resume whose session the server does not know.
inline constexpr int kUnknownSession = 1;

/// Carries a session over to a new connection.
struct ConnResume {
  std::optional<std::string> sid;
  PROTOCOL_REQUEST("conn.resume", Reply, sid);
};

/// Pushed when the account has logged in elsewhere.
struct Kick {
  std::string reason;
  PROTOCOL_MESSAGE("kick", reason);
};

}  // namespace protocol
