#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "protocol/messages/shop.h"
#include "protocol/sandbox.h"
#include "support/sqlite_shim.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using support::ScriptedClient;

/// Remembers what each file held at its last sync: what a disk keeps through a loss of power. Writes that were never
/// synced are what the cut takes away.
class PowerCutDisk : public support::SqliteShim {
 public:
  /// The files as the power cut leaves them: those synced at least once, each as it was at its last sync.
  [[nodiscard]] std::map<std::string, std::string> durable() const { return synced_; }
  /// Syncs of any file so far.
  [[nodiscard]] int syncs() const { return syncs_; }
  /// From now on every sync fails, as a failing disk's would, or none does.
  void failSyncs(bool failing) { failing_ = failing; }

 protected:
  void removed(const std::string& path) override { synced_.erase(path); }

  int sync(File& file, int flags) override {
    if (failing_) return SQLITE_IOERR_FSYNC;
    const int status = SqliteShim::sync(file, flags);
    if (status != SQLITE_OK) return status;
    sqlite3_int64 size = 0;
    file.methods().xFileSize(file.real(), &size);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0) file.methods().xRead(file.real(), bytes.data(), static_cast<int>(size), 0);
    synced_[*file.path] = std::move(bytes);
    ++syncs_;
    return SQLITE_OK;
  }

 private:
  std::map<std::string, std::string> synced_;
  int syncs_ = 0;
  bool failing_ = false;
};

struct PowerCutTest : testing::Test {
  PowerCutDisk disk;  // Before the servers, which open their file through it.
  support::SteppedServers game;

  /// The servers lose power: every file of the data folder goes back to what its last sync left on the disk.
  void cutPower() {
    const auto durable = disk.durable();
    game.servers.reset();
    const auto data = game.folder.path() / "data";
    for (const auto& entry : std::filesystem::directory_iterator(data)) std::filesystem::remove(entry.path());
    for (const auto& [path, bytes] : durable) {
      if (std::filesystem::path(path).parent_path() != data) continue;
      ASSERT_FALSE(base::Disk().replace(path, bytes));
    }
    game.restart();
  }
};

TEST_F(PowerCutTest, WhatTheServerAnsweredForMoneyAndGoodsOutlivesIt) {
  ScriptedClient& buyer = game.player([](Account& account) {
    account.gold = 1000;
    account.rmb = 0;
  });
  const std::string sku = "paypal.chip.2";
  ASSERT_EQ(buyer.errOf(RechargePaypal{buyer.login.uid, sku, sandbox::receiptFor(sku, "1")}), 0);
  const auto paid = buyer.info();
  ASSERT_EQ(buyer.errOf(ShopBuy{20002}), 0);  // A cue for 800 chips.

  cutPower();

  const auto record = game.loginWith(buyer.login.uid, buyer.login.authid).info();
  EXPECT_EQ(record.gold, paid.gold - 800);
  EXPECT_EQ(record.amountOf("cue.2"), 1);
  EXPECT_EQ(game.loginWith(buyer.login.uid, buyer.login.authid)
                .errOf(RechargePaypal{buyer.login.uid, sku, sandbox::receiptFor(sku, "1")}),
            kAlreadyCredited);
}

// Requests that arrive together are served in one pass, whose commits share one sync, and none is answered before it.
// One that fails among them undoes only itself.
TEST_F(PowerCutTest, ThoseServedTogetherShareOneSyncAndEachKeepsOnlyItsOwn) {
  constexpr int kBuyers = 8;
  constexpr int kPoor = 3;
  std::vector<ScriptedClient*> buyers;
  for (int i = 0; i < kBuyers; ++i) {
    buyers.push_back(&game.player([&](Account& account) { account.gold = i == kPoor ? 100 : 1000; }));
  }
  std::vector<ScriptedClient::Ticket<ShopBuy::Answer>> tickets;
  for (ScriptedClient* buyer : buyers) tickets.push_back(buyer->send(ShopBuy{20002}));  // A cue for 800 chips.
  const int before = disk.syncs();
  game.servers->poll();
  EXPECT_EQ(disk.syncs() - before, 1);
  for (int i = 0; i < kBuyers; ++i) {
    const auto err = buyers[i]->await(tickets[i]).err;
    EXPECT_EQ(err.has_value(), i == kPoor) << i;
  }

  cutPower();

  for (int i = 0; i < kBuyers; ++i) {
    const auto record = game.loginWith(buyers[i]->login.uid, buyers[i]->login.authid).info();
    EXPECT_EQ(record.gold, i == kPoor ? 100 : 200) << i;
    EXPECT_EQ(record.amountOf("cue.2"), i == kPoor ? 0 : 1) << i;
  }
}

TEST_F(PowerCutTest, WhenTheSyncFailsNothingThatWaitedForItGoesOut) {
  ScriptedClient& buyer = game.player([](Account& account) { account.gold = 1000; });
  const auto bought = buyer.send(ShopBuy{20002});
  disk.failSyncs(true);
  EXPECT_THROW(game.servers->poll(), DatabaseError);
  buyer.receive();
  EXPECT_FALSE(buyer.take(bought));
  disk.failSyncs(false);

  cutPower();
  EXPECT_EQ(game.loginWith(buyer.login.uid, buyer.login.authid).info().gold, 1000);
}

// The data folder is moved away while the server runs, so that the next start would not find what it writes now.
TEST(VanishedDatabase, AWriteIsRefusedAndTheLogSaysWhy) {
  support::SteppedServers game;
  ScriptedClient& buyer = game.player([](Account& account) { account.gold = 1000; });
  ASSERT_EQ(buyer.errOf(ShopBuy{20002}), 0);  // A cue for 800 chips.
  const auto data = game.folder.path() / "data";
  const auto away = game.folder.path() / "elsewhere";
  std::filesystem::rename(data, away);

  std::vector<std::string> lines;
  base::tapLog([&lines](std::string_view line) { lines.emplace_back(line); });
  EXPECT_EQ(buyer.errOf(ShopBuy{60010}), kServerFault);  // An avatar for 150.
  EXPECT_EQ(buyer.errOf(ShopBuy{60010}), kServerFault);
  base::tapLog({});
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("has moved or vanished")));

  game.servers.reset();
  std::filesystem::rename(away, data);
  game.restart();
  const auto record = game.loginWith(buyer.login.uid, buyer.login.authid).info();
  EXPECT_EQ(record.gold, 200);
  EXPECT_EQ(record.amountOf("video.14"), 0);
}

}  // namespace
}  // namespace server
