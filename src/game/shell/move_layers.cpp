/*
 * Slides nodes vertically through the engine's transitions, and counts finished rows for the
 * caller.
 */
#include "game/shell/move_layers.h"

#include "engine/framework/transition.h"

namespace rozu {

base::Connection moveDown(const base::Agent& agent, const kivo::Node& node, base::Seconds time, double offset,
                          std::function<void()> callback) {
  // The target is fixed from the node's y at the time of the call.
  return kivo::transition::change(agent, node, time, &kivo::Node::setY, node.y(), node.y() + offset,
                                  std::move(callback));
}

void moveLayers(const base::Agent& agent, std::span<const kivo::Layout> rows, base::Seconds time, double offset,
                const std::function<void(std::size_t, std::size_t)>& callback) {
  // Each move gets its own copy of `report`, so the count is shared by pointer. Three rows report
  // 1, 2 and 3 of 3.
  const auto report = [callback, ended = std::make_shared<std::size_t>(), total = rows.size()] {
    if (callback) callback(++*ended, total);
  };
  for (const kivo::Layout& row : rows) moveDown(agent, row.node(kRowBody), time, offset, report);
}

}  // namespace rozu
