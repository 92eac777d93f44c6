#pragma once

#include <cstdint>

#include "protocol/messages/play.h"

namespace rozu {

/// 0 for a club that the reply leaves out, as a failed one does all.
[[nodiscard]] inline std::int64_t playersOnline(const protocol::OnlineCounts& counts, int club) {
  const auto index = static_cast<std::size_t>(club - 1);
  return index < counts.data.size() ? counts.data[index] : 0;
}

}  // namespace rozu
