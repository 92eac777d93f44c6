/*
 * Checks how messages turn into JSON and back. Reading is lenient: a member that does not fit
 * lowers the reported Fit, while the rest of the message is still taken. Replies add a rule of
 * their own, by which an err member or an unusable body makes the result a failure. The last test
 * covers the account record, whose amounts are credited by textual name.
 */
#include "protocol/codec.h"

#include <gmock/gmock.h>

#include "protocol/messages/friends.h"
#include "protocol/messages/moves.h"
#include "protocol/messages/play.h"
#include "protocol/messages/user.h"
#include "protocol/pack.h"

namespace protocol {
namespace {

using testing::ElementsAre;
using testing::Pair;

template <class T>
Fit readOver(T& value, std::string_view text) {
  // The parsed document is a temporary that lives until decode has returned.
  return decode(JsonDocument::parse(text).value().root(), value);
}

TEST(Codec, WritesValidJsonAndLeavesOutWhatIsUnset) {
  // Quotes, backslashes and control characters are escaped, valid UTF-8 passes through, and the
  // stray byte 0xff becomes the replacement character.
  EXPECT_EQ(toJson(UserChangeNickname{"it's \"\\\r\x01 球\xff"}), R"({"name":"it's \"\\\r\u0001 球�"})");
  EXPECT_EQ(toJson(MoveRequest<Hit>{{.vigor = 1.5, .rx = -2}, "m1", true}),
            R"({"vigor":1.5,"rx":-2,"ry":0,"tx":0,"ty":0,"px":0,"py":0,"serverid":"m1","isAI":true})");
  // A move without a server id or an isAI flag writes neither, whereas the two play requests below
  // write their flags even when false.
  EXPECT_EQ(toJson(MoveRequest<Talk>{{3}}), R"({"id":3})");
  EXPECT_EQ(toJson(PlayApply{2}), R"({"id":2,"withRaduzu":false})");
  EXPECT_EQ(toJson(PlayReapply{"m1"}), R"({"serverid":"m1","isAI":false})");
  EXPECT_EQ(toJson(success(FriendIds{{"a", "b"}})), R"({"ok":true,"friend":["a","b"]})");
  EXPECT_EQ(toJson(failure<MatchReply>(kApplyCancelled)), R"({"err":21012})");
  // An empty table is written as a list, which is also a form the reader accepts for tables.
  EXPECT_THAT(toJson(OwnRecord{}), testing::HasSubstr(R"("skill":[])"));
}

TEST(Codec, ReadsNumbersAsTextAndTablesAsLists) {
  OwnRecord record;
  readOver(record, R"({"_id":17,"gold":"5000000000","level":3.0,"skill":[4,null,"6"],"cue":{"9001":1},"icon":[],
                       "guide":{"15":true},"facebook":[],"fbid":null,"ticketmultie":{"2":"0.5"}})");
  EXPECT_EQ(record._id, "17");
  EXPECT_EQ(record.gold, 5'000'000'000);
  EXPECT_EQ(record.level, 3);
  // A list becomes a table with keys counted from 1. The null leaves a gap instead of shifting
  // what follows, so the third element keeps key 3.
  EXPECT_THAT(record.skill, ElementsAre(Pair(1, 4), Pair(3, 6)));
  EXPECT_THAT(record.cue, ElementsAre(Pair(9001, 1)));
  EXPECT_THAT(record.guide, ElementsAre(Pair(15, true)));
  EXPECT_THAT(record.ticketmultie, ElementsAre(Pair(2, 0.5)));
  EXPECT_FALSE(record.facebookId());
}

// Both variants try the number first, so 12 stays a number, while "friend" cannot be read as one
// and falls through to the text.
struct Layered {
  std::variant<int, std::string> layer;
  std::optional<std::variant<int, std::string>> other;
  PROTOCOL_FIELDS(layer, other);
};

TEST(Codec, AVariantTakesTheFirstAlternativeThatFits) {
  Layered layered;
  EXPECT_EQ(readOver(layered, R"({"layer":"friend","other":12})"), Fit::Complete);
  EXPECT_EQ(layered.layer, (std::variant<int, std::string>("friend")));
  EXPECT_EQ(layered.other, (std::variant<int, std::string>(12)));
  EXPECT_EQ(toJson(layered), R"({"layer":"friend","other":12})");
  // A list fits neither alternative.
  EXPECT_EQ(readOver(layered, R"({"layer":[]})"), Fit::Partial);
}

TEST(Codec, ReplacesWhatIsSentAndKeepsTheRest) {
  OwnRecord record;
  record.gold = 7;
  record.rmb = 8;
  record.cue = {{1, 1}};
  record.info.total = 9;
  // An unreadable rmb keeps its old 8, and gold, which is not sent, keeps its 7. A table or nested
  // object that is sent replaces the old one whole, so info.total falls from 9 back to 0.
  EXPECT_EQ(readOver(record, R"({"rmb":"many","cue":{"2":1},"info":{"win":1}})"), Fit::Partial);
  EXPECT_EQ(record.gold, 7);
  EXPECT_EQ(record.rmb, 8);
  EXPECT_THAT(record.cue, ElementsAre(Pair(2, 1)));
  EXPECT_EQ(record.info.total, 0);
}

TEST(Codec, TellsHowWellAMessageFits) {
  // Numbers in quotes and unknown members still make a complete fit. A missing coordinate, one
  // that is no number or is beyond 32 bits (2147483648 is one too many), or a server id of the
  // wrong type makes it partial. Only a message that is no object is unusable.
  const std::pair<std::string_view, Fit> cases[] = {
      {R"({"x":"-3","y":4,"other":{}})", Fit::Complete},
      {R"({"x":1})", Fit::Partial},
      {R"({"x":1,"y":"nan"})", Fit::Partial},
      {R"({"x":1,"y":2147483648})", Fit::Partial},
      {R"({"x":1,"y":1e300})", Fit::Partial},
      {R"({"x":1,"y":2,"serverid":[1]})", Fit::Partial},
      {"[1,2]", Fit::Unusable},
  };
  for (const auto& [text, fit] : cases) {
    MoveRequest<FreeBall> move;
    EXPECT_EQ(readOver(move, text), fit) << text;
  }
}

TEST(Codec, AnythingUnderErrIsAFailureAndSoIsAMatchWithoutItsBalls) {
  // Even err 0 is a failure. Digits in quotes become a code, other text is kept, and an object is
  // reduced to "error". With err null the reply is judged by its body, and two map entries are not
  // enough.
  const std::pair<std::string_view, std::optional<Error>> cases[] = {
      {R"({"err":0})", 0},
      {R"({"err":"21012"})", kApplyCancelled},
      {R"({"err":"busy"})", "busy"},
      {R"({"err":{"why":1}})", "error"},
      {R"({"err":null,"map":[1,2]})", kUnusableReply},
  };
  for (const auto& [text, error] : cases) {
    EXPECT_EQ(unpackReply<MatchReply>(JsonDocument::parse(text)->root()).err, error) << text;
  }
  // Null and false both mean that there was no error.
  EXPECT_FALSE(fromJson<Reply>(R"({"err":null})")->err);
  EXPECT_FALSE(fromJson<Reply>(R"({"err":false})")->err);
}

TEST(Codec, AVerdictSurvivesTheRoundTrip) {
  MovePush<Looking> sent;
  sent.map.back() = -5;
  sent.ball_live.emplace().fill(true);
  sent.ball_live->at(3) = false;
  sent.detail = TurnDetail::Foul;
  sent.msgid = 4;
  const auto received = fromJson<MovePush<Looking>>(toJson(sent)).value();
  EXPECT_EQ(received.map, sent.map);
  // ball_live tells which balls are present and the mask which are absent, so the single false at
  // index 3 becomes bit 3, the value 8.
  EXPECT_EQ(received.absentBalls(), 1 << 3);
  EXPECT_EQ(received.detail, TurnDetail::Foul);
  EXPECT_EQ(received.msgid, 4);
}

TEST(OwnRecord, CreditsItemsByName) {
  OwnRecord record;
  EXPECT_TRUE(record.credit("gold", 50) && record.credit("gold", -20) && record.credit("skill.2", 5));
  EXPECT_EQ(record.gold, 30);
  EXPECT_EQ(record.amountOf("skill.2"), 5);
  EXPECT_EQ(record.amountOf("cue.9002"), 0);
  // Refused are a field that cannot be credited, a table without a key, a key that is no number,
  // and a key on a plain amount.
  for (const auto* item : {"level", "skill", "skill.x", "gold.1"}) {
    EXPECT_FALSE(record.credit(item, 1) || record.amountOf(item)) << item;
  }
}

}  // namespace
}  // namespace protocol
