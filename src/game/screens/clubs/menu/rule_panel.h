#pragma once

#include <functional>

#include "engine/ui/layout/layout.h"
#include "game/client/clubs/club_texts.h"

namespace rozu {

struct Client;

/// Unfolds a club's rules over its card, until a tap anywhere. The layout's stage is locked meanwhile.
/// `onTap` runs at that tap, as the panel starts to fold.
void openRulePanel(Client& client, const kivo::Layout& layout, int club, const ClubTexts::Rules& rules,
                   std::function<void()> onTap);

}  // namespace rozu
