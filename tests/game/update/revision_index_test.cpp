/*
 * Checks how index text is parsed, how a cut-off one is told from a whole one, and which paths are
 * refused.
 */
#include "game/update/revision_index.h"

#include <gtest/gtest.h>

namespace rozu {
namespace {

TEST(RevisionIndex, ReadsUpToTheEndMarkAndSkipsWhatIsNoEntry) {
  // The later line for a.png wins, so 3 replaces 1, and nothing after the end mark counts.
  const auto index = parseIndex("1 a.png\r\nrubbish\n# v2x 1798000000\tb/c.ogg\n3 a.png\n7\n9 *end*\n4 late.png\n");
  EXPECT_EQ(index, (RevisionIndex{{"a.png", 3}, {"b/c.ogg", 1798000000}}));
  EXPECT_EQ(parseIndex(formatIndex(*index)), index);
}

TEST(RevisionIndex, ACutOffIndexIsAbsentAndACutOffJournalKeepsItsWholeLines) {
  // The mark is there but its line break is not, so the index counts as cut off.
  EXPECT_EQ(parseIndex("1 a.png\n0 *end*"), std::nullopt);
  EXPECT_EQ(parseJournal("1 a.png\n2 a.png\n3 b.p"), (RevisionIndex{{"a.png", 2}}));
}

TEST(RevisionIndex, RefusesPathsThatLeaveTheFolder) {
  EXPECT_TRUE(isSafeIndexPath("ani/ui/a..b@2x.png"));
  for (const char* path : {"/etc/passwd", "data://auth.dat", "../auth.dat", "ani/../../auth.dat", "ani/..", "@x",
                           "ani\\..\\x", "a##/b", "ani/", "a b"}) {
    EXPECT_FALSE(isSafeIndexPath(path)) << path;
  }
}

}  // namespace
}  // namespace rozu
