/*
 * Places nodes evenly around an ellipse and animates them from one place to the next. Each node
 * has a running id, and placeOf turns an id into position, brightness and scale. A turn shifts
 * every id by one and blends each node towards its new place.
 */
#include "engine/framework/extras/nodes_turn.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/framework/transition.h"

namespace kivo {

NodesTurn::NodesTurn(base::Agent agent, std::vector<Node> nodes, const Options& options)
    : agent_(std::move(agent)), nodes_(std::move(nodes)), options_(options) {
  if (nodes_.empty()) throw std::invalid_argument("params nodes shoule be a node list/参数nodes应为一个node表");
  centre_ = options_.centre.value_or(nodes_.front().position());
  for (std::size_t k = 0; k < nodes_.size(); ++k) {
    ids_.push_back(static_cast<long>(k));
    const Place place = placeOf(ids_.back(), k == 0);
    // z follows y, so nodes nearer the front, where y is larger for a positive disY, get a higher
    // z.
    nodes_[k].setPosition(place.position).setZ(place.position.y).setBrightness(place.brightness).setScale(place.scale);
  }
}

NodesTurn::Place NodesTurn::placeOf(long id, bool front) const {
  // Id 0 has angle 0 and stands at the front, centre + (0, disY / 2). With four nodes, id 1 is a
  // quarter round, at centre + (disX / 2, 0).
  const double angle = 2 * std::numbers::pi * static_cast<double>(id) / static_cast<double>(nodes_.size());
  const double halfScale = options_.difScale / 2;
  return {
      .position = centre_ + Vec2{options_.disX / 2 * std::sin(angle), options_.disY / 2 * std::cos(angle)},
      .brightness = 1 - options_.defBBrightness - options_.difBrightness + options_.difBrightness * std::cos(angle) +
                    (front ? options_.defBBrightness : 0),
      .scale = options_.scale - halfScale + halfScale * std::cos(angle),
  };
}

void NodesTurn::turn(bool opposite) {
  moving_ = true;
  const long n = static_cast<long>(nodes_.size());
  for (std::size_t k = 0; k < nodes_.size(); ++k) {
    const Place from = placeOf(ids_[k], false);
    ids_[k] += opposite ? -1 : 1;
    // Ids are never wrapped and can be negative, and % keeps the sign. For id -1 and n = 4 this
    // gives 3, not -1.
    const bool front = ((ids_[k] % n) + n) % n == 0;
    // Changes as the turn begins, not when the node arrives.
    if (front) current_ = k;
    const Place to = placeOf(ids_[k], front);
    const Node node = nodes_[k];
    const Vec2 start = node.position();
    const Vec2 scale = node.scale();
    const auto step = [=, alpha = options_.alpha](double progress) {
      const Vec2 at = start * (1 - progress) + to.position * progress;
      const double size = transition::linearInter(scale.x, to.scale, progress);
      // Rises from 0 to 1 at half time and falls back. With alpha 0.6, a node a quarter through
      // its turn has alpha 0.8.
      const double dip = progress < 0.5 ? progress * 2 : 2 - progress * 2;
      node.setPosition(at)
          .setZ(at.y)
          .setScale(size, transition::linearInter(scale.y, to.scale, progress))
          .setAlpha(transition::linearInter(1, alpha, dip))
          .setBrightness(transition::linearInter(from.brightness, to.brightness, progress));
    };
    // Only the first node carries the end callback, so moving_ is cleared once per turn; the
    // constructor guarantees that this node exists.
    transition::timePeriod(agent_, options_.time, step, k == 0 ? [this] { moving_ = false; } : transition::Callback());
  }
}

}  // namespace kivo
