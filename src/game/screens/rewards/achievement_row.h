#pragma once

#include "engine/ui/layout/layout.h"

namespace protocol {
struct Achievement;
}

namespace rozu {

struct Client;

/// One achievement in the list: its medal, its reward and the claim of that reward.
class AchievementRow {
 public:
  /// A medal that is not on the device yet is fetched after `fetchDelay`.
  AchievementRow(Client& client, kivo::Layout layout, const protocol::Achievement& entry, base::Seconds fetchDelay);

  /// For when the row opens: a cue's or an avatar's picture is only fetched then.
  void showRewardPicture();

 private:
  enum class Status { Unearned, Earned, Claimed };

  [[nodiscard]] Status status() const;
  void writeReward() const;
  void showStatus(Status status) const;
  void claim() const;
  void celebrate() const;

  Client& client_;
  kivo::Layout layout_;
  const protocol::Achievement& entry_;
  bool pictureShown_ = false;
};

}  // namespace rozu
