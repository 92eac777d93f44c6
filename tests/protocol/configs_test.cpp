/*
 * Loads the configuration shipped in the assets folder and checks that its numbers fit together as
 * a game. The first tests measure a new player's progress, the lesson packs, the achievements and
 * the shop against one shared set. The last one tries to read broken files into a copy and expects
 * each to be refused without any change.
 */
#include "protocol/config/configs.h"

#include <gtest/gtest.h>

#include "base/disk.h"
#include "base/text.h"
#include "support/paths.h"

namespace protocol {
namespace {

const Configs& shipped() {
  // Loaded once on first use and shared, hence const. A test that wants to alter the configuration
  // must copy it.
  static const Configs configs = loadConfigsFrom(support::sourceDir() / "assets");
  return configs;
}

int matchesToReach(int level, int expPerMatch) {
  std::int64_t total = 0;
  // Adds up what each level below the target costs, then divides rounding up: 250 points at 100 a
  // match take (250 + 99) / 100 = 3 matches.
  for (int left = 1; left < level; ++left) total += shipped().exp.need(left);
  return static_cast<int>((total + expPerMatch - 1) / expPerMatch);
}

TEST(ShippedConfigs, ANewPlayerGetsGoing) {
  const Club& first = shipped().club.at(1);
  EXPECT_GE(shipped().checkin.welcome.gold, 5 * first.wager);
  EXPECT_GE(shipped().checkin.freeChips.gold, first.wager);
  EXPECT_EQ(matchesToReach(3, first.winExp), 2);
  EXPECT_EQ(matchesToReach(3, first.loseExp), 3);
  // The mean of both rewards stands for a player who wins every other match.
  EXPECT_NEAR(matchesToReach(5, (first.winExp + first.loseExp) / 2), 10, 1);
}

TEST(ShippedConfigs, EveryPackOpensWithTwoStarsALesson) {
  const SchoolConfig& school = shipped().school;
  int lessonsBefore = 0;
  for (int pack = 1; pack <= school.packCount(); ++pack) {
    // lessonsBefore counts the lessons of all earlier packs. After 12 of them, for example, a pack
    // may ask for 24 stars at most.
    EXPECT_LE(school.starsToOpen(pack), 2 * lessonsBefore);
    EXPECT_EQ(school.packOf(lessonsBefore + 1), pack);
    lessonsBefore += school.lessonsIn(pack);
    EXPECT_EQ(school.packOf(lessonsBefore), pack);
  }
  // A lesson past the last one belongs to no pack, which is reported as 0.
  EXPECT_EQ(school.packOf(lessonsBefore + 1), 0);
}

TEST(ShippedConfigs, AchievementsRewardGoodsThatExist) {
  for (const Achievement& entry : shipped().achievement.entries) {
    EXPECT_TRUE(entry.gold || entry.rmb || entry.cue || entry.icon) << entry.id;
    // A reward of goods is optional, but where one is named, its id has to be found in the shop.
    EXPECT_TRUE(!entry.cue || shipped().shop.find(GoodsId::of(GoodsKind::Cue, *entry.cue))) << entry.id;
    EXPECT_TRUE(!entry.icon || shipped().shop.find(GoodsId::of(GoodsKind::Avatar, *entry.icon))) << entry.id;
  }
}

TEST(ShopCatalogue, SellsServicesButNeitherStorePacksNorTheExchange) {
  const ShopCatalogue& shop = shipped().shop;
  EXPECT_EQ(shop.find(shop.gold.front().id), nullptr);
  EXPECT_EQ(shop.find(shop.buy.id), nullptr);
  // The same id is found as an entry of endless, not of the rmb list it was taken from.
  EXPECT_EQ(shop.find(shop.rmb.front().id), &shop.endless.front());
  EXPECT_EQ(shop.find({60010}), &shop.video.at(14));
  EXPECT_EQ(shop.rmb.front().cost, "1.99");
  EXPECT_EQ(shop.gemsFor(shop.buy.num), 1);
  // Gems are rounded up: a single chip beyond the rate costs a second gem.
  EXPECT_EQ(shop.gemsFor(shop.buy.num + 1), 2);
}

TEST(Configs, AnUnusableFileIsRefusedAndChangesNothing) {
  const std::pair<const char*, const char*> cases[] = {
      {"energy", ""},
      {"energy", "{"},
      {"energy", R"({"secondPerEnergy": 0, "maxEnergy": 5})"},
      {"energy", R"({"secondPerEnergy": 1, "maxEnergy": "five"})"},
      {"club", R"({"club": [{"wager": 1, "prizepool": 2, "acceptlevel": 1, "winExp": 1, "loseExp": 1}]})"},
      {"school", R"({"levels": [1, 2], "unpack": [0]})"},
      {"weather", "{}"},
  };
  // One copy goes through all the failing reads, so a partial change by any of them to the values
  // compared at the end would show there.
  Configs configs = shipped();
  for (const auto& [name, text] : cases) EXPECT_THROW(configs.read(name, text), ConfigError) << text;
  // A shop without the rate of its exchange.
  const std::string shop = base::readFile(support::sourceDir() / "assets" / configPath("shop")).value();
  const std::string rate = R"({"id": 90001, "pay": "rmb", "cost": 1, "num": 15})";
  // The text has to match the file to the letter. Otherwise nothing would be cut out and the shop
  // would still be valid.
  ASSERT_NE(shop.find(rate), std::string::npos);
  EXPECT_THROW(configs.read("shop", base::replaceAll(shop, rate, "")), ConfigError);
  EXPECT_EQ(configs.shop.buy.id, shipped().shop.buy.id);
  EXPECT_EQ(configs.energy.full(), shipped().energy.full());
  EXPECT_EQ(configs.school.levels, shipped().school.levels);
}

}  // namespace
}  // namespace protocol
