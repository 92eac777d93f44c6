#include <map>
#include <string>

#include <gtest/gtest.h>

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

 protected:
  void removed(const std::string& path) override { synced_.erase(path); }

  int sync(File& file, int flags) override {
    const int status = SqliteShim::sync(file, flags);
    if (status != SQLITE_OK) return status;
    sqlite3_int64 size = 0;
    file.methods().xFileSize(file.real(), &size);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (size > 0) file.methods().xRead(file.real(), bytes.data(), static_cast<int>(size), 0);
    synced_[*file.path] = std::move(bytes);
    return SQLITE_OK;
  }

 private:
  std::map<std::string, std::string> synced_;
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

}  // namespace
}  // namespace server
