#include "game/client/clubs/club_packs.h"

#include <utility>

#include "game/client/client.h"
#include "game/dialogs/pack_offer.h"
#include "game/update/packs.h"

namespace rozu {

// The download dialog offers the packs together, so a table counts as ready only when none of them is missing.
bool hasClubPacks(const Packs& packs, int club) { return club == kFirstClub || packs.missingOffers().empty(); }

void ensureClubPacks(Client& client, const base::Agent& agent, int club, std::function<void()> onReady,
                     std::function<void()> onCancel) {
  if (hasClubPacks(client.packs, club)) {
    if (agent.alive()) onReady();
    return;
  }
  callDlc(client.dialogs, agent, std::move(onReady), std::move(onCancel));
}

}  // namespace rozu
