#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/signal.h"
#include "drive/rig.h"

namespace drive {

/// Books every change in the server's chips, frame by frame, and fails on one that nothing explains.
///
/// The chips are those of all accounts and those held as the stakes of running matches. A match that ends must change
/// them by exactly its prizes less its stakes. Any other change needs a request in the same frame that may move chips,
/// which is any but those that only read.
class ChipLedger {
 public:
  explicit ChipLedger(Rig& rig);

  /// After the servers have been started again.
  void attach();

  /// Throws a Failure for the first change that was not explained.
  void check() const;

  /// The chips that each command brought or took, and those of the matches, with how the matches ended.
  [[nodiscard]] std::string summary() const;

 private:
  void booked();
  [[nodiscard]] std::int64_t total() const;

  Rig& rig_;
  base::ScopedConnection onTick_;
  base::ScopedConnection onEnded_;
  base::ScopedConnection onCommand_;
  std::int64_t total_ = 0;
  std::int64_t settled_ = 0;
  std::vector<std::string> served_;
  std::map<std::string, std::int64_t> byCause_;
  std::vector<std::string> unexplained_;
  int won_ = 0;
  int lost_ = 0;
  int forfeited_ = 0;
};

}  // namespace drive
