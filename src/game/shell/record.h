#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace kivo {
class Files;
}

namespace rozu {

enum class Hand { Left = 1, Right = 2 };

/// How fast a drag turns the cue. The values are stored and used as factors.
enum class AimSpeed { Slow = 1, Common = 3, Fast = 5 };

/// What the rate-us prompt remembers.
struct RateUsState {
  std::optional<int> day = 0;            ///< Day of the month of the last prompt.
  std::optional<int> num = 0;            ///< How often ASK ME LATER was chosen that day.
  std::optional<std::int64_t> time = 0;  ///< Unix time of the last ASK ME LATER.
  std::optional<bool> flag = false;      ///< Exactly false for as long as the prompt may be shown.

  bool operator==(const RateUsState&) const = default;
};

/// What a guest signs in again with. A secret: never log it.
struct GuestAuth {
  std::string uid;
  std::string authid;

  bool operator==(const GuestAuth&) const = default;
};

struct LessonResult {
  int potted = 0;
  int cueBallBonus = 0;

  bool operator==(const LessonResult&) const = default;
};

enum class GuideFlag { Main, School, Endless, FriendChip, Challenge, GlobalClub };

/// What the device remembers between runs. Construction reads the four files; every setter replaces its file at once.
class Record {
 public:
  static constexpr std::string_view kDefaultLocale = "zh-CN";

  explicit Record(kivo::Files& files);

  [[nodiscard]] bool isMusicOn() const { return musicOn_; }
  void setMusicOn(bool on);
  [[nodiscard]] bool isSoundOn() const { return soundOn_; }
  void setSoundOn(bool on);

  /// Whether a tap on the table turns the cue towards it.
  [[nodiscard]] bool isTouchOn() const { return touchPoint_; }
  void setTouchPoint(bool on);
  [[nodiscard]] Hand getLOrR() const { return hand_; }
  void setLOrR(Hand hand);
  [[nodiscard]] AimSpeed getPoolControl() const { return poolControl_; }
  void setPoolControl(AimSpeed speed);

  [[nodiscard]] const std::string& locale() const { return locale_; }

  [[nodiscard]] const RateUsState& getpush() const { return push_; }
  void setpush(const RateUsState& state);
  [[nodiscard]] std::int64_t getPushtime() const { return pushTime_; }
  void setPushtime(std::int64_t unixTime);
  [[nodiscard]] int getpush_times() const { return pushTimes_; }
  /// Counts one more. Reaches the file with the next change of a setting.
  void setpush_times() { ++pushTimes_; }

  /// Nothing before the first guest login, nor for a credential without an authid.
  [[nodiscard]] const std::optional<GuestAuth>& getGuestAuth() const { return guest_; }
  /// The file is readable by its owner only. One without an authid is not kept.
  void saveGuestAuth(GuestAuth auth);

  /// The latest result of each lesson played, by level id.
  [[nodiscard]] const std::map<int, LessonResult>& getSchool() const { return school_; }
  void saveSchool(int levelId, LessonResult result);

  [[nodiscard]] const std::set<GuideFlag>& getGuide() const { return guide_; }
  void setGuided(GuideFlag flag);

 private:
  void loadConfig();
  void loadAuth();
  void loadSchool();
  void loadGuide();
  void saveConfig();

  kivo::Files& files_;

  bool musicOn_ = true;
  bool soundOn_ = true;
  bool touchPoint_ = true;
  Hand hand_ = Hand::Left;
  AimSpeed poolControl_ = AimSpeed::Common;
  std::string locale_{kDefaultLocale};
  RateUsState push_;
  std::int64_t pushTime_ = 0;
  int pushTimes_ = 0;
  int winStreak_ = 0;

  std::optional<GuestAuth> guest_;
  std::map<int, LessonResult> school_;
  std::set<GuideFlag> guide_;
};

}  // namespace rozu
