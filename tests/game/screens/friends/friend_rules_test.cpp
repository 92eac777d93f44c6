#include <algorithm>
#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "base/disk.h"
#include "engine/host/files.h"
#include "game/screens/friends/country_flags.h"
#include "game/screens/friends/friend_search.h"
#include "game/screens/friends/player_figures.h"
#include "support/paths.h"

namespace rozu {
namespace {

TEST(WinRate, RoundsHalvesUp) {
  const std::vector<std::array<int, 3>> cases = {{7, 9, 78},  {1, 8, 13}, {1, 200, 1},
                                                 {1, 201, 0}, {0, 5, 0},  {3, 0, 0}};
  for (const auto& [win, total, rate] : cases)
    EXPECT_EQ(winRate({.win = win, .total = total}), rate) << win << "/" << total;
}

TEST(CountryFlags, ReadTheCountryAfterTheCity) {
  const base::TempDir storage;
  const kivo::Files files(support::sourceDir() / "assets", storage.path());
  const CountryFlags flags(files);
  EXPECT_EQ(flags.fileFor("Paris, France"), "img_flag_6.png");
  EXPECT_EQ(flags.fileFor("Leeds, United Kingdom, Europe"), "img_flag_1.png");
  for (const char* unknown : {"France", "Paris,France", "Paris, france", "Osaka, Japan", "Paris, ", ""}) {
    EXPECT_EQ(flags.fileFor(unknown), std::nullopt) << unknown;
  }
}

class FriendSearchTest : public testing::Test {
 protected:
  using Texts = std::vector<std::string>;

  /// Answers the request in flight with the players `first` to `last`.
  void answer(int first, int last) {
    protocol::SearchResults page;
    for (int id = first; id <= last; ++id) page.data.emplace_back()._id = std::to_string(id);
    std::exchange(pending, {})(protocol::success(page));
  }

  Texts sent;
  Texts shown;
  FriendSearch::OnReply pending;
  FriendSearch search{"3",
                      [this](const std::string& name, int skip, FriendSearch::OnReply onReply) {
                        EXPECT_FALSE(pending) << "two requests are in flight";
                        sent.push_back(name + std::to_string(skip));
                        pending = std::move(onReply);
                      },
                      [this](const std::vector<protocol::PlayerRecord>& players) {
                        for (const protocol::PlayerRecord& player : players) shown.push_back(player._id);
                      }};
};

TEST_F(FriendSearchTest, PagesUpToFortyAndListsNobodyTwice) {
  search.nextPage();
  search.start("a");
  for (const int skip : {0, 10, 20, 30, 40, 40}) {
    search.nextPage();
    answer(skip + 1, skip + 10);
    search.nextPage();
  }
  EXPECT_EQ(sent, (Texts{"a0", "a10", "a20", "a30", "a40", "a40", "a40"}));
  EXPECT_EQ(shown.size(), 49U);
  EXPECT_EQ(std::ranges::count(shown, "3"), 0);
}

TEST_F(FriendSearchTest, AnOldPageNeverShowsForANewSearch) {
  search.start("a");
  answer(1, 2);
  search.nextPage();
  search.start("b");
  search.start("c");
  answer(4, 9);
  answer(2, 2);
  EXPECT_EQ(sent, (Texts{"a0", "a2", "c0"}));
  EXPECT_EQ(shown, (Texts{"1", "2", "2"}));
}

TEST_F(FriendSearchTest, AFailedPageCanBeAskedForAgain) {
  search.start("a");
  answer(1, 2);
  search.nextPage();
  std::exchange(pending, {})(protocol::failure<protocol::SearchReply>(protocol::kDisconnected));
  search.nextPage();
  EXPECT_EQ(sent, (Texts{"a0", "a2", "a2"}));
}

}  // namespace
}  // namespace rozu
