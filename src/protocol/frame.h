#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/json.h"

namespace protocol {

/// The largest frame a parser takes, its length prefix included.
inline constexpr std::size_t kMaxBufferBytes = 1 << 20;
inline constexpr std::size_t kPrefixBytes = 4;
inline constexpr std::string_view kResponseCommand = "response";

/// One received frame.
struct Message {
  std::string cmd;
  /// The id of a request or of the request that a reply answers; 0 if the frame has none.
  std::int64_t seqid = 0;
  JsonDocument document;

  [[nodiscard]] bool isReply() const { return cmd == kResponseCommand; }
  /// The whole object, to hand to decode().
  [[nodiscard]] JsonView fields() const { return document.root(); }
};

/// `body` behind its length in four bytes, least significant first.
[[nodiscard]] std::string frame(std::string_view body);

/// Cuts a byte stream into messages. A frame over the limit is an error as soon as its length arrives, so the parser
/// holds at most one incomplete frame beside what one push brings, and no more of it than has arrived; once every
/// frame has been taken it holds nothing. After its first error it stays broken and ignores further bytes.
class FrameParser {
 public:
  explicit FrameParser(std::size_t maxBufferBytes = kMaxBufferBytes) : maxBufferBytes_(maxBufferBytes) {}

  void push(std::string_view bytes);
  /// The next whole message. Nothing means wait for more bytes, unless error() is set.
  [[nodiscard]] std::optional<Message> poll();
  [[nodiscard]] std::optional<std::string_view> error() const { return error_; }
  /// Whether part of a frame has arrived, and waits for the rest.
  [[nodiscard]] bool midway() const { return buffer_.size() > consumed_; }
  /// The memory that the bytes not yet taken hold.
  [[nodiscard]] std::size_t heldBytes() const { return buffer_.capacity(); }

 private:
  std::optional<Message> parse(std::string_view body);
  std::nullopt_t fail(std::string_view error);

  std::size_t maxBufferBytes_;
  std::string buffer_;
  std::size_t consumed_ = 0;
  std::optional<std::string_view> error_;
};

}  // namespace protocol
