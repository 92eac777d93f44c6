#pragma once

#include "engine/host/geometry.h"

namespace kivo {
class Display;
}

namespace rozu {

/// `Phone5` is wider than the design area, `Pad` taller.
enum class DeviceMode { Phone, Phone5, Pad };

/// How the 960 x 640 area that every layout is designed for sits in the view. It is always centred; a screen moves what
/// belongs to an edge outward by multiples of the two modifiers.
struct ScreenMode {
  static constexpr double Width = 960;
  static constexpr double Height = 640;

  DeviceMode deviceMode = DeviceMode::Phone;
  /// What the view shows, in stage units. One of them is always the design size.
  double pixelWidth = Width;
  double pixelHeight = Height;
  /// 50 on a 1136 x 640 view.
  double widthModify = 0;
  /// The room above the design area, and below it.
  double heightModify = 0;

  /// For a landscape view, in pixels. `iPhone4` keeps to the design area whatever the view's shape.
  [[nodiscard]] static ScreenMode forView(kivo::Size view, bool iPhone4 = false);

  /// Sets the content area, and the camera of the stages made from now on.
  void applyTo(kivo::Display& display) const;

  [[nodiscard]] bool isPhone5() const { return deviceMode == DeviceMode::Phone5; }
  [[nodiscard]] bool isPad() const { return deviceMode == DeviceMode::Pad; }
  /// All that the view shows, in stage coordinates.
  [[nodiscard]] kivo::Box visibleBox() const {
    return {(Width - pixelWidth) / 2, -heightModify, pixelWidth, pixelHeight};
  }
  /// The scale at which something of the design size fills the view.
  [[nodiscard]] kivo::Vec2 stretch() const { return {pixelWidth / Width, pixelHeight / Height}; }
};

}  // namespace rozu
