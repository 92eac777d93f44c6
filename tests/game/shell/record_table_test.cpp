/*
 * Writes typed tables as Lua source and reads them back without running them. Setters chain,
 * serialise gives the text, and parse returns an empty result for anything that is not plain data.
 * The cases cover the exact text written, a round trip of every byte, forms that other writers
 * produce, and input that must be refused.
 */
#include "game/shell/record_table.h"

#include <gtest/gtest.h>

namespace rozu {
namespace {

TEST(RecordTable, WritesTheListPartFirstAndQuotesAwkwardKeys) {
  RecordTable mixed;
  // Set in reverse, so the list order in the text has to come from the keys.
  mixed.setNumber("x", 3).setNumber(2.0, 2).setNumber(1.0, 1);
  EXPECT_EQ(mixed.serialise(), "return {1,2,x=3}");

  RecordTable gaps;
  // Key 2 is missing, which ends the list part at 1 and leaves 3 in brackets. "end" is a Lua
  // keyword and "a.png" no identifier, so both need quotes.
  gaps.setFlag(1.0, true).setFlag(3.0, false).setNumber("end", 0.1).setTable("a.png", {});
  EXPECT_EQ(
      gaps.serialise(),
      R"(return {true,[3]=false,["end"]=0.1000000000000000055511151231257827021181583404541015625,["a.png"]={}})");
}

TEST(RecordTable, EscapesControlBytesAndReadsEveryByteBack) {
  // Before the digit 5 the carriage return needs three digits, as \135 would name another byte;
  // before the quote \13 is enough.
  EXPECT_EQ(RecordTable().setText("t", "a\n\"\r5\r").serialise(), "return {t=\"a\\\n\\\"\\0135\\13\"}");

  std::string everyByte;
  // The 7 after each byte would be swallowed by a decimal escape written too short.
  for (int byte = 0; byte < 256; ++byte) everyByte += {static_cast<char>(byte), '7'};
  const auto read = RecordTable::parse(RecordTable().setText(everyByte, everyByte).serialise());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->text(everyByte), everyByte);
}

TEST(RecordTable, ReadsHandWrittenAndSharedForms) {
  // Values without a key take 1 and 2 in order, with either separator between them.
  const auto plain = RecordTable::parse("return { -1.5e2; true, name = 'a\\tb', [7] = {x=1,}, [true]=1 }\n");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->number(1.0), -150);
  EXPECT_EQ(plain->flag(2.0), true);
  EXPECT_EQ(plain->text("name"), "a\tb");
  EXPECT_EQ(plain->table(7.0)->integer("x"), 1);
  EXPECT_EQ(plain->number("name"), std::nullopt);

  // Table 2 refers to table 1 before that is defined, and table 1 then holds itself; both must
  // still be readable.
  const auto shared =
      RecordTable::parse(R"(do local _={[2]={inner=_[1]}; [1]={4,5};} _[1]["self"]=_[1]  return {a=_[1],b=_[2]} end)");
  ASSERT_TRUE(shared);
  EXPECT_EQ(shared->table("a")->integer(2.0), 5);
  EXPECT_EQ(shared->table("b")->table("inner")->integer(1.0), 4);
}

TEST(RecordTable, RefusesCodeAndDamage) {
  const std::string whole = R"(return {guest={uid=12,authid="a\"b"},[5]={1,2}})";
  // Stops one short of the full length, so each text tried is a strict prefix.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_FALSE(RecordTable::parse(whole.substr(0, length))) << length;
  }
  // A table holding itself twice would grow without end if copied out, and 100,000 open braces
  // would exhaust the stack of an unbounded recursive reader.
  for (const std::string& text :
       {std::string("return {os.exit()}"), std::string("return {x=1+1}"), std::string("return {x=nan}"),
        std::string("return {} print(1)"), std::string("return 5"), std::string("return {\"\\300\"}"),
        std::string("do local _={[1]={_[1],_[1]};} return _[1] end"), "return " + std::string(100'000, '{')}) {
    EXPECT_FALSE(RecordTable::parse(text)) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace rozu
