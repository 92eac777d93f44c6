#pragma once

#include "base/agent.h"
#include "engine/host/node.h"
#include "game/shell/coordinates.h"
#include "physics/sight.h"

namespace kivo {
class Engine;
}

namespace rozu {

/// The chalks in force for this turn.
struct Chalks {
  /// Doubles the stroke.
  bool power = false;
  /// Lengthens the guides.
  bool focus = false;
  /// Shows the rebound from a cushion.
  bool angle = false;
};

/// A dashed line along x from its node's origin, with a dot at its start, its end or both: frames of the ball sheet.
class DashedLine {
 public:
  enum class Caps { Start = 1, End = 2, Both = 3 };

  DashedLine(kivo::Engine& engine, const kivo::Node& parent, Caps caps);

  /// In pixels; the dashes stretch with it.
  void setLength(double pixels) const;
  [[nodiscard]] double length() const;
  [[nodiscard]] const kivo::Node& node() const { return node_; }

 private:
  kivo::Node node_;
  kivo::Node body_;
  kivo::Node start_;
  kivo::Node end_;
};

/// The path that a ball will take after the contact.
class GuideLine {
 public:
  GuideLine(kivo::Engine& engine, const kivo::Node& parent, base::Agent agent, DashedLine::Caps caps);
  GuideLine(const GuideLine&) = delete;
  GuideLine& operator=(const GuideLine&) = delete;

  /// A `path` of length `ONE` is 100 x `factor` pixels long. When `focused` is new, it grows to its greater length.
  void show(StagePoint from, physics::Direction path, double factor, bool focused);
  void hide() const { line_.node().hide(); }

  /// In pixels; 0 while it is hidden.
  [[nodiscard]] double length() const { return line_.node().visible() ? line_.length() : 0; }

 private:
  void setGrowth(double growth);

  base::Agent agent_;
  DashedLine line_;
  double plainLength_ = 0;
  double focusLength_ = 0;
  bool focused_ = false;
  double growth_ = 0;
  base::ScopedConnection growing_;
};

/// The aim line, the ghost ball where the cue ball will first touch something, and the guides from there on.
class Subline {
 public:
  enum class Mark {
    Legal,
    /// The cue ball will all but stop.
    FullBall,
    Illegal,
  };

  struct View {
    StagePoint cueBall;
    physics::Sight sight;
    /// Where `sight.ball` stands, and whether it may be struck first.
    StagePoint target{};
    bool legal = true;
    Chalks chalks{};
  };

  Subline(kivo::Engine& engine, const kivo::Node& parent, const base::Agent& agent);

  void draw(const View& view);
  void setVisible(bool visible) const { node_.setVisible(visible); }
  [[nodiscard]] bool visible() const { return node_.visible(); }

  [[nodiscard]] Mark mark() const { return mark_; }
  [[nodiscard]] StagePoint ghost() const { return StagePoint::of(ghost_.position()); }
  [[nodiscard]] const GuideLine& cueGuide() const { return cueGuide_; }
  [[nodiscard]] const GuideLine& ballGuide() const { return ballGuide_; }
  [[nodiscard]] const GuideLine& rebound() const { return rebound_; }

  /// Scales the guides. The first club's are 1.
  double guideFactor = 0.8;

 private:
  void setMark(Mark mark);

  // In the order in which they are drawn.
  kivo::Node node_;
  kivo::Node ghost_;
  GuideLine cueGuide_;
  GuideLine rebound_;
  DashedLine aimLine_;
  GuideLine ballGuide_;
  /// At the ghost ball, over the lines.
  kivo::Node marks_;
  kivo::Node legalMark_;
  kivo::Node fullBallMark_;
  kivo::Node illegalMark_;
  Mark mark_ = Mark::Legal;
};

}  // namespace rozu
