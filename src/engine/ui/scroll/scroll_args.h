#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "base/agent.h"

namespace kivo {

class Node;

enum class Axis { X, Y };

inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

/// How a scrolled value behaves once the finger lets go. Units are the value's, and seconds.
struct ScrollFeel {
  /// Speed lost in a second.
  double friction = 0;
  /// Acceleration toward the pin aimed at, or back into the range.
  double pinGravity = 0;
  /// Speed lost at each crossing of the pin aimed at.
  double pinFriction = 0;
  /// How far the value may pass either bound. Without pins it is then pulled back.
  std::optional<double> pinBack{};
  /// Holds only with pins or `pinBack`.
  double maxVelocity = kUnbounded;
};

/// The feel of a springy list; long ones are quicker.
inline constexpr ScrollFeel kListFeel{
    .friction = 2000, .pinGravity = 4500, .pinFriction = 1500, .pinBack = 100, .maxVelocity = 1000};
inline constexpr ScrollFeel kLongListFeel{
    .friction = 2000, .pinGravity = 4500, .pinFriction = 1500, .pinBack = 100, .maxVelocity = 1800};

/// A scroll owns no geometry, only a value, which grows as the finger moves left or up.
struct ScrollArgs {
  Axis axis = Axis::X;
  std::function<double()> getPosition{};
  std::function<void(double)> setPosition{};
  double minValue = 0;
  double maxValue = kUnbounded;
  ScrollFeel feel{};
  /// With pins, a fling always ends on the next one in its direction.
  std::vector<double> pinlist{};
  /// The index of the pin that counts as the current page, from the value and its velocity. By default the nearest.
  std::function<std::size_t(double, double)> nearestPin{};
  /// Whose frames run the inertia. By default one that never pauses.
  base::Agent rtAgent{};

  /// Makes `layer` follow the finger: the value is minus its x or y.
  [[nodiscard]] static ScrollArgs moving(const Node& layer, Axis axis, double minValue, double maxValue,
                                         const ScrollFeel& feel = kListFeel);

  /// The range with its allowance.
  [[nodiscard]] double lowest() const;
  [[nodiscard]] double highest() const;
};

}  // namespace kivo
