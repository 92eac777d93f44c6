#pragma once

namespace protocol {

/// What goods inside the game are paid with: chips ("gold") or gems ("rmb").
enum class Currency { Chips, Gems };

/// The ten-thousands digit of a goods id.
enum class GoodsKind {
  Chalk = 1,
  Cue = 2,
  ChipPack = 3,
  EnergyPack = 4,
  Avatar = 5,
  LessonVideo = 6,
  /// Bought with gems rather than in the store, these same ids are the endless mode's services.
  GemPack = 7,
  TicketPack = 8,
  Exchange = 9,
};

/// The number of everything that is sold: 29003 is cue 9003, 50000 is avatar 0.
struct GoodsId {
  static constexpr int kPerKind = 10000;

  int value = 0;

  [[nodiscard]] static constexpr GoodsId of(GoodsKind kind, int number) {
    return {static_cast<int>(kind) * kPerKind + number};
  }
  [[nodiscard]] constexpr GoodsKind kind() const { return static_cast<GoodsKind>(value / kPerKind); }
  /// The number within its kind, as the player record and the picture names use it.
  [[nodiscard]] constexpr int number() const { return value % kPerKind; }

  friend constexpr bool operator==(GoodsId, GoodsId) = default;
};

/// Chalks are numbered 1 (Power), 2 (Focus) and 3 (Angle).
inline constexpr int kChalkKinds = 3;
inline constexpr int kPowerChalk = 1;

inline constexpr int kStarterCue = 1;
/// The tutor's gift after the first club match.
inline constexpr int kRaduzuCue = 9001;
inline constexpr int kLuckyCue = 9002;
/// Part of the first-purchase bonus.
inline constexpr int kExclusiveCue = 9003;

}  // namespace protocol
