#pragma once

#include <functional>
#include <span>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

/// The symbol of a row's layout that carries the whole row.
inline constexpr std::string_view kRowBody = "layer_bg";

/// Moves a node's y alone by `offset`, at an even pace.
base::Connection moveDown(const base::Agent& agent, const kivo::Node& node, base::Seconds time, double offset,
                          std::function<void()> callback = {});

/// Moves the bodies of `rows` down by `offset`, all together. After each move `callback` is told how many have ended
/// and how many there are; without rows it never runs.
void moveLayers(const base::Agent& agent, std::span<const kivo::Layout> rows, base::Seconds time, double offset,
                const std::function<void(std::size_t ended, std::size_t total)>& callback = {});

}  // namespace rozu
