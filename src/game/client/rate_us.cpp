/*
 * Decides when to ask the player for a rating, in two stages. check only notes that an occasion
 * has come up; checkFlag later takes all the noted occasions, and opens at most one dialog if
 * takeTurnToAsk allows it. The saved state, which carries the day, the number of postponements,
 * the time of the last one and a flag, limits how often that happens. The dialog's three answers
 * each write it back.
 */
#include "game/client/rate_us.h"

#include <array>
#include <chrono>

#include "base/wall_clock.h"
#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/dialogs/dialogs.h"
#include "game/net/user_info.h"
#include "game/shell/record.h"
#include "game/shell/settings.h"

namespace rozu {
namespace {

constexpr int kLastBeginnerLevel = 5;
constexpr int kMilestoneWins = 20;
constexpr std::int64_t kLeastGoodPrize = 10;
constexpr int kStreakStep = 3;
constexpr base::Seconds kLongSession = 10;
constexpr int kMostPostponements = 2;
constexpr std::int64_t kSecondsBetweenPrompts = 600;

// Indexed by the value of Rule less one, so the order must follow the enum, whose values start at
// 1.
constexpr std::array kTexts = {
    "Rate the game and check out\n          more achivements!",
    "Rate us,it will give you\n          much more back.",
    "Do you like this game?\nRate us if you like it.",
    "Rate the game and share it\n            to more people.",
    "Rate now!，if you want more\n            people to play.",
    "Had fun? Come to rate at\n             Google Play.",
    "Do you like it, Rate now to\n                support us.",
    "Rate and unlock the games.\n   More levels are coming.",
    "Rate and play with more friends!",
};

// The offset is added before rounding down to days: at 23:30 UTC on the 31st, an offset of 3600
// seconds gives 1.
int dayOfMonth(const base::WallClock& clock) {
  using namespace std::chrono;
  const sys_seconds local{seconds(clock.seconds() + clock.utcOffset())};
  return static_cast<int>(static_cast<unsigned>(year_month_day(floor<days>(local)).day()));
}

}  // namespace

void RateUs::check(Rule rule, std::int64_t amount) {
  if (holds(rule, amount)) flags_.insert(rule);
}

void RateUs::checkFlag() {
  // The set is emptied even if no dialog follows, so an occasion that misses its turn lapses. Of
  // several, the one with the lowest Rule value picks the text.
  const std::set<Rule> noted = std::exchange(flags_, {});
  // The order of the two tests matters: takeTurnToAsk may record the day as used, so it must not
  // run without an occasion.
  if (!noted.empty() && takeTurnToAsk()) ask(*noted.begin());
}

bool RateUs::holds(Rule rule, std::int64_t amount) const {
  const UserInfo& player = client_.userinfo;
  const bool seasoned = player.level > kLastBeginnerLevel;
  switch (rule) {
    case Rule::Achievements:
      // Players up to level 5 can qualify only here, and only while their wins stand at exactly
      // 20.
      return seasoned || player.info.win == kMilestoneWins;
    case Rule::SpinPrize:
      return seasoned && amount >= kLeastGoodPrize;
    case Rule::WinStreak:
      // Zero is also divisible by 3, hence the separate test; streaks of 3, 6 and 9 pass.
      return seasoned && player.info.win_con > 0 && player.info.win_con % kStreakStep == 0;
    case Rule::LongSession:
      return seasoned && client_.host.root().time() > kLongSession;
    case Rule::ClubVisit:
      return false;
    default:
      return seasoned;
  }
}

bool RateUs::takeTurnToAsk() {
  RateUsState state = client_.record.getpush();
  // Only a flag that holds false lets the prompt through; an empty one differs from false just as
  // true does.
  if (state.flag != false) return false;
  // The first occasion on a new day is granted whatever the time of the last postponement, and the
  // count starts again.
  if (const int today = dayOfMonth(client_.clock); state.day != today) {
    state.day = today;
    state.num = 0;
    client_.record.setpush(state);
    return true;
  }
  // With every prompt postponed, the count goes 1, 2, 3 and the third is the last that day.
  // Between them more than 600 seconds must pass; exactly 600 is too soon.
  return state.num.value_or(0) <= kMostPostponements &&
         client_.clock.seconds() - state.time.value_or(0) > kSecondsBetweenPrompts;
}

void RateUs::ask(Rule rule) {
  const auto rate = [this] {
    client_.record.setpush({.day = std::nullopt, .num = std::nullopt, .time = std::nullopt, .flag = true});
    client_.host.openUrl(client_.settings.googleplayurl);
  };
  const auto postpone = [this] {
    // Reads the state afresh and changes two fields, so that the day and the flag survive the
    // write.
    RateUsState state = client_.record.getpush();
    state.num = state.num.value_or(0) + 1;
    state.time = client_.clock.seconds();
    client_.record.setpush(state);
  };
  const auto decline = [this] {
    client_.record.setpush(
        {.day = std::nullopt, .num = kMostPostponements, .time = std::nullopt, .flag = std::nullopt});
  };
  client_.dialogs.open({.id = DialogId::RateUs,
                        .font_title = "LIKE US RATE US",
                        .font_word = kTexts.at(static_cast<std::size_t>(rule) - 1),
                        .ok = rate,
                        .ok1 = postpone,
                        .cancel = decline});
}

}  // namespace rozu
