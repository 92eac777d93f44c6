/*
 * Checks UTF-8 conversion both ways and how bad bytes decode.
 */
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace base::utf8 {
namespace {

TEST(Utf8, CharactersOfEveryLengthGoThereAndBack) {
  const std::string text = "aé台🎱";
  EXPECT_EQ(decode(text), U"aé台🎱");
  EXPECT_EQ(encode(decode(text)), text);
  // The first two characters take 3 bytes; the third would make 6.
  EXPECT_EQ(truncate(text, 5), "aé");
}

TEST(Utf8, MalformedBytesDoNotSwallowWhatFollows) {
  for (const std::string bad : {"\x80", "\xe5\x8f", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xff"}) {
    EXPECT_FALSE(isValid(bad));
    // Each bad byte gives one replacement, and `z` survives.
    EXPECT_EQ(decode(bad + "z"), std::u32string(bad.size(), kReplacement) + U"z");
  }
}

}  // namespace
}  // namespace base::utf8
