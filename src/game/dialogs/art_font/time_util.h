#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "base/agent.h"
#include "engine/host/node.h"
#include "engine/host/sprite.h"

namespace kivo {
class Engine;
}

namespace rozu {

/// One character of the countdown clock: a new child of `parent` that shows 0.
class Tmp : public kivo::NodeWith<kivo::Sprite> {
 public:
  Tmp() = default;
  Tmp(kivo::Engine& engine, const base::Agent& agent, const kivo::Node& parent);

  void setTime(int digit) const { changeAction(std::to_string(digit)); }
};

/// A minutes-and-seconds countdown, centred on a node. It shows 00:00 until it is started, and stops when it is
/// destroyed or the agent ends; its digits belong to the node. Their picture comes with the pack "challenge".
class TimeUtil {
 public:
  /// A limit that is absent, not above zero or an hour or more is none: the clock never starts or calls back.
  TimeUtil(kivo::Engine& engine, base::Agent agent, const kivo::Node& node, std::optional<base::Seconds> limit,
           std::function<void()> onTimeUp);
  TimeUtil(const TimeUtil&) = delete;
  TimeUtil& operator=(const TimeUtil&) = delete;

  void timeCountdownShow();
  /// Shows the time that is left, rounded up.
  void setTime() const;
  /// What the digits show, such as "00:59".
  [[nodiscard]] std::string shown() const;

 private:
  base::Agent agent_;
  base::Seconds limit_;
  base::Seconds remaining_;
  std::function<void()> onTimeUp_;
  std::array<Tmp, 4> digits_;
  base::ScopedConnection counting_;
};

}  // namespace rozu
