#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/agent.h"
#include "engine/host/node.h"
#include "game/shell/coordinates.h"

namespace rozu {

class Packs;

inline constexpr std::string_view kHouseCue = "res://ani/ui/img_cue1.png";

/// The picture of cue `number`; the house cue's for one that does not exist or is not on this device yet.
[[nodiscard]] std::string cuePicture(const Packs& packs, int number);

/// Downloads the picture of a cue that is not on this device, and calls back once `cuePicture` has it. Does nothing for
/// any other.
void fetchCuePicture(Packs& packs, int number, std::function<void()> onArrival);

/// The cue on the table, and its shadow, which stands still at one place of the table's layer.
class Cue {
 public:
  /// How far a stroke carries it past its place of rest, and how long that takes.
  static constexpr double kOvershoot = 20;
  static constexpr base::Seconds kStrokeTime = 0.1;

  Cue(const kivo::Node& parent, base::Agent agent);

  void setPicture(std::string_view uri) const;
  void setVisible(bool visible) const { stage_.setVisible(visible); }
  [[nodiscard]] bool visible() const { return stage_.visible(); }

  /// Lays it at rest behind the cue ball, pointing along `rotation`.
  void address(StagePoint cueBall, double rotation);

  /// Pixels behind its place of rest.
  [[nodiscard]] double pull() const { return pull_; }
  void setPull(double pixels);
  /// Drives it from there through the ball, puts it back at rest and calls back. It must last as long as its agent.
  void strike(std::function<void()> onStruck = {});

 private:
  base::Agent agent_;
  /// Holds the shadow, which stays where it is, and the cue.
  kivo::Node stage_;
  kivo::Node shadow_;
  kivo::Node node_;
  kivo::NodeWith<kivo::Image> stick_;
  double pull_ = 0;
};

}  // namespace rozu
