#pragma once

#include "base/random.h"
#include "protocol/config/configs.h"
#include "protocol/player_record.h"

namespace server {

/// Makes up a computer opponent who looks at home in `club` beside a player of `level`. It has no account and no id.
[[nodiscard]] protocol::PlayerRecord computerPlayer(const protocol::Configs& configs, int club, int level,
                                                    base::Random& random);

}  // namespace server
