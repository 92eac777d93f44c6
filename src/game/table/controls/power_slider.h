#pragma once

#include <string_view>

#include "base/signal.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

/// The slider that draws the cue back. Of the four in a layout it is the one for the player's hand and screen mode, and
/// it starts hidden.
class PowerSlider {
 public:
  PowerSlider(const Client& client, const kivo::Layout& layout);

  /// 1 and 2 stand left and right of the table in a wide view; 3 and 4 lie on its near rail.
  [[nodiscard]] int variant() const { return variant_; }
  /// `layer_hit`: all of it, for showing, fading and shifting.
  [[nodiscard]] const kivo::Node& layer() const { return layer_; }
  void setCue(std::string_view picture) const;

  /// How far it is pulled, 0 to `pole_control_wide`.
  [[nodiscard]] double travel() const { return travel_; }
  void setTravel(double travel);

  /// The way it is pulled, on the screen: a unit vector along an axis.
  [[nodiscard]] kivo::Vec2 pullDirection() const;
  /// Where a finger has room for a long pull, on the stage.
  [[nodiscard]] kivo::Vec2 grip() const;
  /// Has the slider's shape, and catches nothing until it is told to.
  [[nodiscard]] kivo::TouchNode& touchNode() const { return track_.touchNode(); }

 private:
  int variant_;
  kivo::Node layer_;
  kivo::Widget& track_;
  kivo::Node pole_;
  kivo::NodeWith<kivo::Image> picture_;
  double travel_ = 0;
};

}  // namespace rozu
