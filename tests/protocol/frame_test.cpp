/*
 * Checks the wire format, a four-byte little-endian length followed by a JSON object, and the
 * parser that takes it apart. Bytes go in through push in pieces of any size, and poll hands out
 * whole messages in order until none is left. A bad or oversized frame puts the parser into an
 * error state that it does not leave.
 */
#include "protocol/frame.h"

#include <gmock/gmock.h>

#include "protocol/messages/session.h"
#include "protocol/pack.h"

namespace protocol {
namespace {

using namespace std::string_literals;

TEST(Frame, IsALittleEndianByteCountAndAnObject) {
  // The length counts the body alone: 0x18 is 24, the size of this object. The s suffix keeps the
  // zero bytes inside the literal.
  EXPECT_EQ(packRequest(1, Ping{}), "\x18\0\0\0{\"cmd\":\"ping\",\"seqid\":1}"s);
  EXPECT_EQ(frame(std::string(0x1ff, 'x')).substr(0, kPrefixBytes), "\xff\x01\0\0"s);
}

TEST(FrameParser, GivesWholeMessagesWhereverTheStreamIsCut) {
  const std::string stream =
      frame(R"({"cmd":"response","seqid":"12"})") + packPush(Kick{"别处"}) + packRequest(7, Ping{});
  // Every cut is tried, including those inside a length or a multi-byte character. The first and
  // last leave one piece empty.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameParser parser;
    std::vector<std::string> seen;
    for (const auto& piece : {stream.substr(0, cut), stream.substr(cut)}) {
      parser.push(piece);
      while (const auto message = parser.poll()) seen.push_back(message->cmd + std::to_string(message->seqid));
    }
    EXPECT_THAT(seen, testing::ElementsAre("response12", "kick0", "ping7")) << cut;
  }
}

TEST(FrameParser, TakesFramesOfUpToOneMebibyteHoweverTheReadsFall) {
  std::string body = R"({"cmd":"big"})";
  // JSON allows trailing spaces, so they pad the frame, prefix included, to exactly the limit.
  body.resize(kMaxBufferBytes - kPrefixBytes, ' ');
  const std::string stream = frame(body) + packPush(Kick{}) + frame(body) + packRequest(7, Ping{});
  // The last size delivers the whole stream at once, more than the limit in total. The limit thus
  // applies to each frame and not to a single push.
  for (const std::size_t read : {std::size_t{1000}, kMaxBufferBytes / 4, kMaxBufferBytes - 1, stream.size()}) {
    FrameParser parser;
    std::vector<std::string> seen;
    for (std::size_t at = 0; at < stream.size(); at += read) {
      parser.push(std::string_view(stream).substr(at, read));
      while (const auto message = parser.poll()) seen.push_back(message->cmd);
    }
    EXPECT_EQ(parser.error(), std::nullopt) << read;
    EXPECT_THAT(seen, testing::ElementsAre("big", "kick", "big", "ping")) << read;
  }
}

TEST(FrameParser, HoldsWhatHasArrivedOfAFrameAndNothingOnceItIsTaken) {
  std::string body = R"({"cmd":"big"})";
  body.resize(60'000, ' ');
  const std::string stream = frame(body);
  FrameParser parser;
  parser.push(std::string_view(stream).substr(0, 1'000));
  EXPECT_FALSE(parser.poll());
  // The announced length is 60,000 bytes, but memory may grow only with what has arrived.
  EXPECT_LT(parser.heldBytes(), 2'000U);
  parser.push(std::string_view(stream).substr(1'000));
  EXPECT_TRUE(parser.poll());
  EXPECT_LT(parser.heldBytes(), 100U);
}

TEST(FrameParser, RefusesALargerFrameAsSoonAsItsLengthArrives) {
  std::string body = R"({"cmd":"big"})";
  body.resize(kMaxBufferBytes - kPrefixBytes + 1, ' ');
  FrameParser parser;
  // Only the length of the oversized frame is sent, and that is enough to fail. The complete
  // message in front of it is then no longer handed out either.
  parser.push(packPush(Kick{}) + frame(body).substr(0, kPrefixBytes));
  EXPECT_EQ(parser.error(), "Buffer size exceeded.");
  EXPECT_FALSE(parser.poll());
}

TEST(FrameParser, StaysBrokenAfterABadFrame) {
  // The deeply nested list is valid JSON, so it must get through the parser and fail only for want
  // of a command.
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "Body is not JSON."},
      {"{cmd", "Body is not JSON."},
      {std::string(200'000, '[') + std::string(200'000, ']'), "Missing command."},
      {R"({"cmd":null})", "Missing command."},
      {R"({"cmd":"response"})", "Response with invalid reqid."},
      {R"({"cmd":"response","seqid":0})", "Response with invalid reqid."},
      {R"({"cmd":"response","seqid":"x"})", "Response with invalid reqid."},
  };
  for (const auto& [body, error] : cases) {
    FrameParser parser;
    // A good frame behind the bad one, or pushed later, must not bring the parser back to life,
    // and the first error has to remain.
    parser.push(frame(body) + packPush(Kick{}));
    EXPECT_FALSE(parser.poll());
    parser.push(packPush(Kick{}));
    EXPECT_FALSE(parser.poll());
    EXPECT_EQ(parser.error(), error);
  }
}

}  // namespace
}  // namespace protocol
