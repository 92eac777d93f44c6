/*
 * Builds a ball from layers under one body node, shadow first so that it lies beneath the rest.
 * The outer node carries the position, and the body moves along with it.
 */
#include "game/table/balls/ball.h"

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/host/host.h"
#include "engine/host/resources.h"

namespace rozu {
namespace {

/// Pixels from the table's centre for each pixel that a shadow is pushed outward.
constexpr double kLampHeight = 120;

}  // namespace

kivo::Node newBallFrame(kivo::Engine& engine, const kivo::Node& parent, std::string_view frame) {
  return kivo::newImageRectWithAni(parent, engine.animation("res://ani/ball/ball.plist"), frame);
}

Ball::Ball(kivo::Engine& engine, const kivo::Node& parent, std::string_view image)
    : Ball(engine, parent, engine.host().resources().texture(image)) {}

Ball::Ball(kivo::Engine& engine, const kivo::Node& parent, const Ball& model)
    : Ball(engine, parent, model.sphere_->map()) {
  // The orientation is copied once; later turns of the model do not reach this ball.
  setRotate(model.sphere_->orientation());
}

Ball::Ball(kivo::Engine& engine, const kivo::Node& parent, kivo::TexturePtr map)
    : node_(parent.newNode()),
      body_(node_.newNode()),
      shadow_(newBallFrame(engine, body_, "shadow.png")),
      sphere_(body_.add<Sphere>(std::move(map))) {
  newBallFrame(engine, body_, "bCircle.png");
  newBallFrame(engine, body_, "spe.png");
}

void Ball::setPosition(StagePoint position) const {
  node_.setPosition(position);
  // The shadow's position is relative to the ball, so it holds only the offset: 240 pixels right
  // of the centre pushes it 2 pixels right.
  shadow_.setPosition(table2kivolocal(kivo2table(position)) / kLampHeight);
}

void Ball::reset(std::string_view image) const {
  // Without resources the old map stays.
  if (kivo::Resources* resources = node_.resources()) sphere_->setMap(resources->texture(image));
}

}  // namespace rozu
