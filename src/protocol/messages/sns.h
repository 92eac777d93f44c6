#pragma once

#include <optional>
#include <string>

#include "protocol/reply.h"

namespace protocol {

/// Tells the server where this device takes push messages.
struct SnsBindGcm {
  std::string token;
  std::string locale;
  PROTOCOL_REQUEST("sns.bindgcm", Reply, token, locale);
};

/// Tells friend `userid` that the sender, `nickname`, has climbed the endless ranking.
struct SnsPushRankup {
  std::optional<std::string> userid;
  std::string nickname;
  PROTOCOL_REQUEST("sns.pushRankup", Reply, userid, nickname);
};

/// Tells friend `userid` that the sender, `nickname`, has overtaken them.
struct SnsPushBeyond {
  std::optional<std::string> userid;
  int rank = 0;
  std::string nickname;
  PROTOCOL_REQUEST("sns.pushBeyond", Reply, userid, rank, nickname);
};

}  // namespace protocol
