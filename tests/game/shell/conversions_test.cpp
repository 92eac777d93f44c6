/*
 * Checks the small conversions that sit between stored or physical values and what the player
 * sees: points between coordinate systems, amounts and guest names as text, and gate addresses out
 * of text. Most cases are pure calls with exact results. The locale case needs files on a
 * simulated device, since the word for a guest comes from the loaded language.
 */
#include <numbers>

#include <gtest/gtest.h>

#include "game/shell/amount_text.h"
#include "game/shell/coordinates.h"
#include "game/shell/locale.h"
#include "game/shell/settings.h"
#include "protocol/player_record.h"
#include "support/device_storage.h"

namespace rozu {
namespace {

// A point of one system passed where another is expected must fail to compile, not shift silently.
static_assert(!std::is_convertible_v<StagePoint, LayoutPoint> && !std::is_convertible_v<TablePoint, kivo::Vec2>);

TEST(Coordinates, OnePointInAllFourSystems) {
  constexpr physics::Point kPhysics{65536, 32768};
  EXPECT_EQ(physics2kivo(kPhysics), (StagePoint{960, 136}));
  EXPECT_EQ(physics2ccb(kPhysics), (LayoutPoint{960, -504}));
  EXPECT_EQ(ccb2table({960, -504}), (TablePoint{480, 240}));
  EXPECT_EQ(kivo2physics({960, 136}), kPhysics);
  // 480 table units are 65536 physics units, so one unit is 136.53. Both fractions go up: 136.53
  // to 137 and -136.53 to -136.
  EXPECT_EQ(kivo2physics({481, 377}), (physics::Point{137, -136}));
}

TEST(Coordinates, RotationsRoundTripAndNeverGiveNaN) {
  // 4.0 and 6.2 lie beyond pi, where the cosine alone cannot tell the angle from its mirror image.
  for (const double angle : {0.0, 1.0, std::numbers::pi, 4.0, 6.2}) {
    EXPECT_NEAR(vector2rotation(rotation2vector(angle)), angle, 1e-7);
  }
  EXPECT_EQ(normalize({3, -4}), (TablePoint{0.6, -0.8}));
  EXPECT_EQ(vector2rotation(normalize({0, 0})), 0);
  // Rounding can leave a component just past -1, where an inverse cosine gives NaN.
  EXPECT_EQ(vector2rotation({-1.0000001, 0}), std::numbers::pi);
}

TEST(AmountText, GroupsThousands) {
  // 1005 needs its inner zeros kept, the fourth amount exceeds 32 bits, and a negative amount
  // stays ungrouped.
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "0"}, {999, "999"}, {1005, "1,005"}, {5'001'234'567, "5,001,234,567"}, {-12345, "-12345"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(toStringWithFomat(amount), text);
}

TEST(Locale, NamesGuestsInThePlayersLanguageAndFallsBackToTheDefault) {
  support::DeviceStorage device;
  device.ship("data/locale/zh-CN.json", R"({"Guest": "Guest"})");
  device.ship("data/locale/de.json", R"({"Guest": "Gast"})");
  const kivo::Files files(device.package(), device.storage());
  const protocol::PlayerRecord guest{.nickname = "*5"};

  Locale locale;
  EXPECT_EQ(locale.load(files, "de"), "de");
  EXPECT_EQ(locale.toNickname(guest), "Gast5");
  // Both the loaded word and "guest" turn into the star, but the capitals of "GUEST7" do not
  // match.
  EXPECT_EQ(locale.unGuest("Gast5 guest6 GUEST7"), "*5 *6 GUEST7");
  EXPECT_EQ(locale.load(files, "xx"), "zh-CN");
  EXPECT_EQ(locale.toNickname(guest), "Guest5");
}

TEST(Settings, ReadsGateAddresses) {
  EXPECT_EQ(GateAddress::parse("pool.local"), (GateAddress{"pool.local", 9527}));
  EXPECT_EQ(GateAddress::parse("10.0.0.2:81"), (GateAddress{"10.0.0.2", 81}));
  // Each breaks one rule: a host and, after a colon, a port from 1 to 65535 are required.
  for (const char* bad : {"", ":81", "a:", "a:0", "a:70000"}) {
    EXPECT_THROW((void)GateAddress::parse(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
}  // namespace rozu
