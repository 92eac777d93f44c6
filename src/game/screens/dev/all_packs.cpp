/*
 * Downloads one pack at a time, and asks for the missing ones anew after each success until none
 * is left or a download fails.
 */
#include "game/screens/dev/all_packs.h"

#include "base/log.h"
#include "game/update/packs.h"

namespace rozu {

void withAllPacks(Packs& packs, std::function<void()> then) {
  const std::vector<std::string> missing = packs.missingOffers();
  if (missing.empty()) return then();
  const std::string& id = missing.front();
  packs.download(id, [&packs, id, then = std::move(then)](const UpdateError& error) {
    if (!error) return withAllPacks(packs, then);
    base::log("the pack {} was not downloaded: {}", id, *error);
    then();
  });
}

}  // namespace rozu
