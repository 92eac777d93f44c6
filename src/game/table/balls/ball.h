#pragma once

#include <string_view>

#include "engine/host/node.h"
#include "game/shell/coordinates.h"
#include "game/table/balls/sphere.h"

namespace kivo {
class Engine;
}

namespace rozu {

/// A new child of `parent` that shows a frame of the ball sheet, such as "ui_ingame_hand.png".
kivo::Node newBallFrame(kivo::Engine& engine, const kivo::Node& parent, std::string_view frame);

/// A ball on the screen: shadow, sphere and highlight. A handle, like the nodes that it is made of.
class Ball {
 public:
  /// `image` is its surface map. It starts live, at the origin of `parent`.
  Ball(kivo::Engine& engine, const kivo::Node& parent, std::string_view image);
  /// A second ball that looks like `model`.
  Ball(kivo::Engine& engine, const kivo::Node& parent, const Ball& model);

  /// At its centre, never scaled or turned: markers added here follow the ball and hide with it.
  [[nodiscard]] const kivo::Node& node() const { return node_; }
  /// The ball without such markers, for scaling and darkening.
  [[nodiscard]] const kivo::Node& body() const { return body_; }

  [[nodiscard]] StagePoint position() const { return StagePoint::of(node_.position()); }
  /// The shadow falls away from the lamp over the table's centre.
  void setPosition(StagePoint position) const;
  void setRotate(const physics::Quaternion& orientation) const { sphere_->setRotate(orientation); }
  /// Gives it another surface map.
  void reset(std::string_view image) const;

  /// Whether it counts as being on the table.
  [[nodiscard]] bool isLive() const { return node_.visible(); }
  void setLive(bool live) const { node_.setVisible(live); }
  void show() const { setLive(true); }
  void hide() const { setLive(false); }

 private:
  Ball(kivo::Engine& engine, const kivo::Node& parent, kivo::TexturePtr map);

  kivo::Node node_;
  kivo::Node body_;
  kivo::Node shadow_;
  kivo::NodeWith<Sphere> sphere_;
};

}  // namespace rozu
