#pragma once

#include <map>

#include "protocol/reply.h"

namespace protocol {

struct LessonStars {
  /// Lesson id to its best stars.
  std::map<int, int> school;
  PROTOCOL_FIELDS(school);
};
using LessonStarsReply = ReplyWith<LessonStars>;

struct SchoolGetList {
  PROTOCOL_REQUEST("school.get_list", LessonStarsReply);
};

/// Reports `num` stars on lesson `id`. Success is `ok`.
struct SchoolUnlock {
  int id = 0;
  int num = 0;
  PROTOCOL_REQUEST("school.unlock", Reply, id, num);
};

/// Opens pack `id`, for which the player has enough stars. Success is `ok`.
struct SchoolUnpack {
  int id = 0;
  PROTOCOL_REQUEST("school.unpack", Reply, id);
};

/// Claims the cup of pack `id`, whose every lesson has all its stars. Success is `ok`.
struct SchoolAward {
  int id = 0;
  PROTOCOL_REQUEST("school.award", Reply, id);
};

/// A lesson has begun.
struct SchoolPlay {
  PROTOCOL_REQUEST("school.play", Reply);
};

/// A lesson has been left.
struct SchoolOver {
  PROTOCOL_REQUEST("school.over", Reply);
};

}  // namespace protocol
