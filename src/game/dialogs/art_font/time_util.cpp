/*
 * Builds a clock from four digit sprites and a colon, and drives it with one timed transition.
 * Each step works out the time left from the limit and the progress, so no error adds up from
 * frame to frame, and `setTime` splits the result into four figures. A stored limit of 0 stands
 * for no countdown.
 */
#include "game/dialogs/art_font/time_util.h"

#include <cmath>

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/transition.h"

namespace rozu {
namespace {

constexpr const char* kSheet = "res://ani/ui/ui_ingamechallenge_time.plist";
constexpr double kSheetFps = 12;
constexpr const char* kColon = "z";
constexpr std::array kDigitPlaces{-40.0, -20.0, 20.0, 40.0};

constexpr int kMinute = 60;
constexpr base::Seconds kHour = 3600;
// Sixty frames add up to a hair more or less than a second.
constexpr base::Seconds kRoundingSlack = 1e-6;

const kivo::Animation& clockSheet(kivo::Engine& engine) {
  kivo::SheetOptions options;
  options.fps = kSheetFps;
  return engine.animation(kSheet, options);
}

}  // namespace

Tmp::Tmp(kivo::Engine& engine, const base::Agent& agent, const kivo::Node& parent)
    : NodeWith(kivo::newSpriteWith(parent, agent, clockSheet(engine), "0")) {}

// An absent limit compares less than any number, so `limit > 0` fails before it is dereferenced.
// `remaining_` starts from `limit_`, which must stay declared before it.
TimeUtil::TimeUtil(kivo::Engine& engine, base::Agent agent, const kivo::Node& node, std::optional<base::Seconds> limit,
                   std::function<void()> onTimeUp)
    : agent_(std::move(agent)),
      limit_(limit > 0 && limit < kHour ? *limit : 0),
      remaining_(limit_),
      onTimeUp_(std::move(onTimeUp)) {
  for (std::size_t place = 0; place < digits_.size(); ++place) {
    digits_[place] = Tmp(engine, agent_, node);
    digits_[place].setX(kDigitPlaces[place]);
  }
  Tmp(engine, agent_, node).changeAction(kColon);
}

void TimeUtil::timeCountdownShow() {
  if (limit_ == 0) return;
  const auto count = [this](double progress) {
    remaining_ = limit_ * (1 - progress);
    setTime();
  };
  // `counting_` is the last member, so it is destroyed before the digits that `count` writes to.
  counting_ = kivo::transition::timePeriod(agent_, limit_, count, onTimeUp_);
}

void TimeUtil::setTime() const {
  // With 59.2 seconds left this gives 60, shown as 01:00, while the slack keeps 59.0000001 at 59.
  // Even 3599.5 gives just 60 minutes, so each figure stays a single digit.
  const auto time = std::div(static_cast<int>(std::ceil(remaining_ - kRoundingSlack)), kMinute);
  const std::array figures{time.quot / 10, time.quot % 10, time.rem / 10, time.rem % 10};
  for (std::size_t place = 0; place < digits_.size(); ++place) digits_[place].setTime(figures[place]);
}

std::string TimeUtil::shown() const {
  return digits_[0]->action() + digits_[1]->action() + ":" + digits_[2]->action() + digits_[3]->action();
}

}  // namespace rozu
