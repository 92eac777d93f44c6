/*
 * Turns a body into a length-prefixed frame, and a received byte stream back into messages. push()
 * appends bytes and walks the waiting frames just to check their announced lengths; poll() then
 * cuts off one frame per call and moves `consumed_` past it. A failure in either goes through
 * fail(), which empties the buffer.
 */
#include "protocol/frame.h"

#include "base/text.h"

namespace protocol {
namespace {

constexpr std::size_t kBitsPerByte = 8;

std::size_t readLength(std::string_view prefix) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < kPrefixBytes; ++i) {
    // Without the unsigned cast a byte from 0x80 up could be sign-extended over the higher bits.
    // Bytes 2C 01 00 00 give 44 + (1 << 8) = 300.
    length |= std::size_t{static_cast<unsigned char>(prefix[i])} << (i * kBitsPerByte);
  }
  return length;
}

}  // namespace

std::string frame(std::string_view body) {
  std::string bytes;
  bytes.reserve(kPrefixBytes + body.size());
  for (std::size_t i = 0; i < kPrefixBytes; ++i) bytes += static_cast<char>(body.size() >> (i * kBitsPerByte));
  bytes += body;
  return bytes;
}

void FrameParser::push(std::string_view bytes) {
  if (error_) return;
  // Erases the frames already taken once per push, not once per poll, and leaves the buffer
  // starting at a prefix.
  buffer_.erase(0, std::exchange(consumed_, 0));
  buffer_ += bytes;
  // The limit is a frame's, not a read's: a read that ends one large frame may begin the next ones.
  for (std::string_view waiting = buffer_; waiting.size() >= kPrefixBytes;) {
    const std::size_t frameBytes = kPrefixBytes + readLength(waiting);
    if (frameBytes > maxBufferBytes_) {
      fail("Buffer size exceeded.");
      return;
    }
    if (waiting.size() < frameBytes) break;
    waiting.remove_prefix(frameBytes);
  }
}

std::optional<Message> FrameParser::poll() {
  const std::string_view waiting = std::string_view(buffer_).substr(consumed_);
  if (waiting.size() <= kPrefixBytes) return std::nullopt;
  const std::size_t length = readLength(waiting);
  if (waiting.size() - kPrefixBytes < length) return std::nullopt;
  // Advanced before parsing, because fail() resets `consumed_` to 0 together with the buffer.
  consumed_ += kPrefixBytes + length;
  auto message = parse(waiting.substr(kPrefixBytes, length));
  // The message has its own copy, and a buffer kept between frames would hold the largest that ever came.
  if (consumed_ == buffer_.size()) {
    base::release(buffer_);
    consumed_ = 0;
  }
  return message;
}

std::optional<Message> FrameParser::parse(std::string_view body) {
  auto document = JsonDocument::parse(body);
  if (!document) return fail("Body is not JSON.");
  auto cmd = document->root()["cmd"].text();
  if (!cmd) return fail("Missing command.");
  const std::int64_t seqid = document->root()["seqid"].integer().value_or(0);
  if (*cmd == kResponseCommand && seqid == 0) return fail("Response with invalid reqid.");
  return Message{std::move(*cmd), seqid, std::move(*document)};
}

std::nullopt_t FrameParser::fail(std::string_view error) {
  // Keeps a view, not a copy, so `error` must be a literal.
  error_ = error;
  base::release(buffer_);
  consumed_ = 0;
  return std::nullopt;
}

}  // namespace protocol
