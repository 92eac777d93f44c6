/*
 * Checks the labelled lines that analytics receives for the login, pushed achievements and bought
 * goods.
 */
#include "services_fixture.h"

namespace rozu {
namespace {

using RecorderTest = ServicesTest;

TEST_F(RecorderTest, LoginsAchievementsAndGoodsAreReportedUnderTheirLabels) {
  // Id 999 leaves no report, so the list goes from the login straight to id 2.
  server.push("msg.add_achievement", R"("id":999)");
  server.push("msg.add_achievement", R"("id":2)");
  settle();
  for (const int goods : {60024, 70001, 70006}) services->recorder.recodeBehavor(goods);
  EXPECT_THAT(
      phone.reports,
      testing::ElementsAre("u1", "Achievement| Unlock Achievement|Club Regular|0", "Master Video|pag2|level28|0",
                           "Challenge|Use of the resurrection service|1|0", "Challenge|Use the refresh service|1|0"));
}

}  // namespace
}  // namespace rozu
