#pragma once

#include <functional>

#include "base/agent.h"

namespace rozu {

struct Client;
class Packs;

/// The only club whose table and music are in the package.
inline constexpr int kFirstClub = 1;

/// Whether a table of `club` has its pictures and music here.
[[nodiscard]] bool hasClubPacks(const Packs& packs, int club);

/// Makes sure of the packs that a table of `club` needs before `onReady`, as `callDlc` does; LATER or a failed download
/// leads to `onCancel`. Neither runs once `agent` has ended.
void ensureClubPacks(Client& client, const base::Agent& agent, int club, std::function<void()> onReady,
                     std::function<void()> onCancel);

}  // namespace rozu
