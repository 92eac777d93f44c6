/*
 * Sends request text to the shot tool and compares its reply, or the message of the exception it
 * throws, so no program has to be started.
 */
#include "shot/shot_json.h"

#include <gmock/gmock.h>

namespace shot {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The cue ball at the centre and ball 1 in front of the top middle pocket.
const std::string kMap = R"("map":[0,0,0,20000,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,7,-9])";

TEST(ShotTool, AnswersWithWhatHappened) {
  // The end positions and the number of steps are matched loosely, while the order of pots and
  // contacts is exact. The 7,-9 at the end of the map must come back unchanged.
  EXPECT_THAT(answer("{" + kMap + R"(,"mapFlag":65532,"hit":[65536,0,65536,0,65536]})"),
              testing::MatchesRegex(R"(\{"map":\[0,-[0-9]+,0,286[0-9]{2}(,0){26},7,-9\],"potted":\[\[1,0\],\[0,1\]\],)"
                                    R"("contacts":\[\[0,1\]\],"cushions":\[\],"steps":[0-9]+\})"));
  EXPECT_THAT(answer("{" + kMap + R"(,"mapFlag":65532,"hit":[13000,65536,0,0,0]})"),
              HasSubstr(R"("potted":[],"contacts":[],"cushions":[[0,4]])"));
}

TEST(ShotTool, NamesWhatIsWrongWithARequest) {
  // Each message must name the faulty key. 4294967297 is 2^32 + 1: cut to 32 bits it would pass as
  // 1, so the range has to be checked before any narrowing.
  const std::pair<std::string, const char*> cases[] = {
      {"{", "JSON"},
      {"[]", "JSON"},
      {R"({"map":[1,2],"hit":[1,1,0,0,0]})", "\"map\""},
      {"{" + kMap + "}", "\"hit\""},
      {"{" + kMap + R"(,"hit":[1,1,0,0,"0"]})", "\"hit\""},
      {"{" + kMap + R"(,"hit":[4294967297,1,0,0,0]})", "\"hit\""},
      {"{" + kMap + R"(,"hit":[1,1,0,0,0],"mapFlag":-1})", "\"mapFlag\""},
  };
  for (const auto& row : cases) {
    EXPECT_THAT([&row] { answer(row.first); }, ThrowsMessage<std::invalid_argument>(HasSubstr(row.second)))
        << row.first;
  }
}

}  // namespace
}  // namespace shot
