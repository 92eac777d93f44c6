#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "protocol/frame.h"

namespace rozu {

/// A server on a real loopback port that does only what its test tells it to, with one client at a time.
class ScriptedPeer {
 public:
  ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;
  ~ScriptedPeer();

  /// Accepts, reads and answers what has arrived.
  void poll();

  void write(std::string_view bytes) const;
  /// `fields` is the inside of a JSON object, and may be empty.
  void push(std::string_view cmd, std::string_view fields = "") const;
  /// Answers the latest request for `cmd`.
  void reply(std::string_view cmd, std::string_view fields = "") const;
  void drop();
  /// From now on connects are refused.
  void stopListening();

  [[nodiscard]] std::uint16_t port() const { return port_; }
  [[nodiscard]] bool hasClient() const { return client_ >= 0; }
  [[nodiscard]] std::vector<std::string> commands() const;
  [[nodiscard]] int count(std::string_view cmd) const;
  /// The fields of the latest request for `cmd`.
  [[nodiscard]] protocol::JsonView last(std::string_view cmd) const;

  /// Command to the fields of its reply. Requests without an entry are held.
  std::map<std::string, std::string> answers;
  std::function<void()> onAccept;
  std::vector<protocol::Message> requests;
  int accepted = 0;

 private:
  void read();

  int listener_ = -1;
  int client_ = -1;
  std::uint16_t port_ = 0;
  protocol::FrameParser parser_;
};

}  // namespace rozu
