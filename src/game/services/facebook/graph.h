#pragma once

#include <string>
#include <vector>

#include "protocol/reply.h"

/// What the game reads of the answers of Facebook's Graph interface.
namespace rozu::graph {

/// The `err` while the Facebook session is not open.
inline constexpr const char* kClosed = "facebook is closed!";
/// The `err` of a request that brought no usable answer.
inline constexpr const char* kFailed = "facebook request failed";

struct Person {
  std::string id;
  std::string name;
  /// Whether a friend has the game.
  bool installed = false;
  PROTOCOL_FIELDS(id, name, installed);
};

struct Friends {
  std::vector<Person> data;
  PROTOCOL_FIELDS(data);
};

struct Score {
  Person user;
  int score = 0;
  PROTOCOL_FIELDS(user, score);
};

struct Scores {
  std::vector<Score> data;
  PROTOCOL_FIELDS(data);
};

struct PictureAddress {
  std::string url;
  PROTOCOL_FIELDS(url);
};

struct Picture {
  PictureAddress data;
  PROTOCOL_FIELDS(data);
};

using PersonReply = protocol::ReplyWith<Person>;
using FriendsReply = protocol::ReplyWith<Friends>;
using ScoresReply = protocol::ReplyWith<Scores>;
using PictureReply = protocol::ReplyWith<Picture>;

}  // namespace rozu::graph
