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

using Texts = std::vector<std::string>;

/// A search whose requests and pauses wait for the test.
struct Searching {
  /// Answers the request in flight with the players `first` to `last`.
  void answer(int first, int last) {
    protocol::SearchResults page;
    for (int id = first; id <= last; ++id) page.data.emplace_back()._id = std::to_string(id);
    std::exchange(pending, {})(protocol::success(page));
  }
  void fail(const protocol::Error& error) {
    std::exchange(pending, {})(protocol::failure<protocol::SearchReply>(error));
  }
  /// Runs what waits for a later time, as its time comes.
  void wait() {
    while (!timers.empty()) {
      const auto [delay, action] = timers.front();
      timers.erase(timers.begin());
      waited.push_back(delay);
      action();
    }
  }

  Texts sent;
  Texts shown;
  FriendSearch::OnReply pending;
  std::vector<std::pair<base::Seconds, std::function<void()>>> timers;
  std::vector<base::Seconds> waited;
  FriendSearch search{
      "3",
      [this](const std::string& name, int skip, FriendSearch::OnReply onReply) {
        EXPECT_FALSE(pending) << "two requests are in flight";
        sent.push_back(name + std::to_string(skip));
        pending = std::move(onReply);
      },
      [this](base::Seconds delay, std::function<void()> action) { timers.emplace_back(delay, std::move(action)); },
      [this](const std::vector<protocol::PlayerRecord>& players) {
        for (const protocol::PlayerRecord& player : players) shown.push_back(player._id);
      }};
};

class FriendSearchTest : public testing::Test, protected Searching {};

// The server gives ten to a page and 200 at most: the panel asks for no page that it cannot have, however often the
// list is pulled.
TEST_F(FriendSearchTest, AsksNoPageBeyondTheLastThatTheServerGives) {
  struct Case {
    int results;
    int pages;
  };
  for (const Case& c : {Case{0, 1}, Case{7, 1}, Case{10, 2}, Case{55, 6}, Case{200, 20}, Case{250, 20}}) {
    Searching run;
    run.search.start("a");
    int given = 0;
    for (int pull = 0; pull < 40; ++pull) {
      if (run.pending) {
        const int page = std::min({protocol::kSearchPage, c.results - given, protocol::kSearchDepth - given});
        run.answer(given + 1001, given + page + 1000);
        given += page;
      }
      run.search.nextPage();
    }
    EXPECT_EQ(std::ssize(run.sent), c.pages) << c.results << " results";
    EXPECT_EQ(std::ssize(run.shown), std::min(c.results, protocol::kSearchDepth)) << c.results << " results";
    EXPECT_EQ(run.sent.back(), "a" + std::to_string((c.pages - 1) * protocol::kSearchPage)) << c.results;
  }
}

TEST_F(FriendSearchTest, CountsThePlayerButListsNobodyTwice) {
  search.start("a");
  answer(1, 10);
  search.nextPage();
  answer(8, 17);
  search.nextPage();
  EXPECT_EQ(sent, (Texts{"a0", "a10", "a20"}));
  EXPECT_EQ(shown.size(), 16U);
  EXPECT_EQ(std::ranges::count(shown, "3"), 0);
  // A new search may list them again, and asks from the start.
  answer(18, 20);
  search.start("b");
  answer(1, 10);
  EXPECT_EQ(sent.back(), "b0");
  EXPECT_EQ(shown.size(), 28U);
}

TEST_F(FriendSearchTest, AnOldPageNeverShowsForANewSearch) {
  search.start("a");
  answer(1, 10);
  search.nextPage();
  search.start("b");
  search.start("c");
  answer(14, 19);
  answer(2, 2);
  EXPECT_EQ(sent, (Texts{"a0", "a10", "c0"}));
  EXPECT_EQ(std::ssize(shown), 10);
  EXPECT_EQ(shown.back(), "2");
}

TEST_F(FriendSearchTest, AFailedPageCanBeAskedForAgain) {
  search.start("a");
  answer(1, 10);
  search.nextPage();
  fail(protocol::kDisconnected);
  EXPECT_TRUE(timers.empty());
  search.nextPage();
  EXPECT_EQ(sent, (Texts{"a0", "a10", "a10"}));
}

// A refusal as too soon is no answer: the page is asked for again by itself, each time a little later, and pulls
// meanwhile ask nothing more.
TEST_F(FriendSearchTest, ARefusedPageComesAfterAPause) {
  search.start("a");
  answer(1, 10);
  search.nextPage();
  for (int refusal = 0; refusal < 5; ++refusal) {
    fail(protocol::kTooOften);
    search.nextPage();
    wait();
  }
  answer(11, 20);
  EXPECT_EQ(waited, (std::vector<base::Seconds>{1, 2, 4, 8, 8}));
  EXPECT_EQ(sent, (Texts{"a0", "a10", "a10", "a10", "a10", "a10", "a10"}));
  EXPECT_EQ(shown.size(), 19U);

  // The pause starts afresh, and a search begun while it lasts is the one asked for when it ends.
  search.nextPage();
  fail(protocol::kTooOften);
  search.start("b");
  wait();
  answer(1, 4);
  EXPECT_EQ(waited.back(), 1);
  EXPECT_EQ(sent.back(), "b0");
  EXPECT_EQ(shown.size(), 22U);
}

}  // namespace
}  // namespace rozu
