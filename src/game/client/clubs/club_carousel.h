#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/client/clubs/club_texts.h"
#include "game/shell/tweens.h"

namespace rozu {

struct Client;

/// The seven club cards of a layout's `clubCarousel` piece. They follow a drag or an arrow, and come to rest on a club.
class ClubCarousel {
 public:
  /// Where the club lobby and the club picker differ.
  struct Options {
    int focused = 1;
    std::string_view stakeCaption;
    std::string_view stakeStyle;
    /// In place of each club's own.
    std::optional<std::string_view> lockedStake = {};
    /// Takes the taps and drags, in stage coordinates.
    kivo::Box touchArea;
  };

  ClubCarousel(Client& client, kivo::Layout layout, const Options& options);
  ClubCarousel(const ClubCarousel&) = delete;
  ClubCarousel& operator=(const ClubCarousel&) = delete;

  [[nodiscard]] const ClubTexts& texts() const { return texts_; }
  [[nodiscard]] int focused() const { return focused_; }
  [[nodiscard]] bool isLock(int club) const;

  void showOnlineCount(int club, std::int64_t players) const;

  /// The neighbours slide in from the sides and, unless `noAction`, the focused card rises from below.
  [[nodiscard]] std::vector<NodeMove> entrance(bool noAction) const;

  /// The resting card has been tapped, locked or not.
  base::Signal<int> tapped;
  base::Signal<int> focusChanged;
  base::Signal<> arrowMoveEnded;

 private:
  enum class Status { NORMAL, ACTION };

  void writeCard(int club) const;
  void showLock(int club) const;
  void weigh(int club, double weight) const;
  void setClubsPosition(double position);

  void catchTouches();
  void tap(kivo::Vec2 point);
  void moveBy(int step);

  Client& client_;
  kivo::Layout layout_;
  Options options_;
  ClubTexts texts_;
  kivo::Node clubs_;
  int focused_;
  Status status_ = Status::NORMAL;
  base::ScopedConnection arrowMove_;
};

}  // namespace rozu
