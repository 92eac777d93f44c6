#pragma once

#include <map>

#include "protocol/reply.h"

namespace protocol {

/// Spends one energy point on a run; refused when there is none. Success is `ok`.
struct ChallengeEnergy {
  PROTOCOL_REQUEST("challenge.energy", Reply);
};

/// Reports the score of an endless run.
struct ChallengeUploadData {
  int score = 0;
  PROTOCOL_REQUEST("challenge.uploadData", Reply, score);
};

struct ChallengeStates {
  /// Legacy level id to 1 when cleared, 0 when open. Levels without an entry are locked.
  std::map<int, int> challenge;
  PROTOCOL_FIELDS(challenge);
};
using ChallengeStatesReply = ReplyWith<ChallengeStates>;

struct ChallengeGetList {
  PROTOCOL_REQUEST("challenge.get_list", ChallengeStatesReply);
};

/// Reports legacy level `id` as cleared, which opens the next.
struct ChallengeUnlock {
  int id = 0;
  PROTOCOL_REQUEST("challenge.unlock", Reply, id);
};

}  // namespace protocol
