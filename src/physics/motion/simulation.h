#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "physics/layout.h"
#include "physics/motion/ball.h"
#include "physics/motion/balls_of.h"
#include "physics/motion/sweep.h"
#include "physics/step.h"

namespace physics {

/// The integer core of `Table`, which documents these calls. Within a step the balls fly straight
/// from one impact to the next, so nothing tunnels at any speed; the cloth acts between steps.
class Simulation {
 public:
  explicit Simulation(const Model& model) : model_(model) {}

  void reset(const Layout& layout);
  void setMask(BallMask mask);
  void place(int id, Point spot);
  void strike(const Stroke& stroke);
  Step step();

  [[nodiscard]] const Model& model() const { return model_; }
  [[nodiscard]] const Ball& ball(int id) const { return balls_.at(static_cast<std::size_t>(id)); }
  [[nodiscard]] BallMask inPlay() const { return kAllBalls & ~(masked_ | potted_); }
  [[nodiscard]] BallMask moving() const { return moving_; }
  [[nodiscard]] bool overlapsAnother(int id) const;
  /// The sweeps made so far, each of a moving ball against another ball or against the table: the work of the steps,
  /// counted the same way on every machine. A copy carries the count on.
  [[nodiscard]] std::int64_t sweeps() const { return sweeps_; }

 private:
  /// Far more than a break has. Should a jam ever use them up, the balls wait out the step.
  static constexpr std::size_t kMostImpactsInAStep = 256;

  template <typename Event, std::size_t Capacity>
  class EventList {
   public:
    void clear() { size_ = 0; }
    void add(const Event& event) { events_[size_++] = event; }
    [[nodiscard]] std::span<const Event> view() const { return {events_.data(), size_}; }

   private:
    std::array<Event, Capacity> events_;
    std::size_t size_ = 0;
  };

  struct BallImpact {
    int ball = 0;
    Impact impact;
  };

  Ball& at(int id) { return balls_[static_cast<std::size_t>(id)]; }
  [[nodiscard]] const Ball& at(int id) const { return balls_[static_cast<std::size_t>(id)]; }

  void flyThroughStep();
  [[nodiscard]] BallImpact firstImpact();
  void advance(Real time);
  void resolve(int id, const Impact& impact);
  void halt(int id);

  Model model_;
  std::array<Ball, kBallCount> balls_;
  BallMask masked_ = 0;
  BallMask potted_ = 0;
  BallMask moving_ = 0;
  std::int64_t sweeps_ = 0;
  EventList<BallContact, kMostImpactsInAStep> contacts_;
  EventList<CushionContact, kMostImpactsInAStep> cushions_;
  EventList<Pocketing, kBallCount> pocketings_;
};

}  // namespace physics
