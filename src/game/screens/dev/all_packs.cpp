#include "game/screens/dev/all_packs.h"

#include "base/log.h"
#include "game/update/packs.h"

namespace rozu {

void withAllPacks(Packs& packs, std::function<void()> then) {
  for (const std::string& id : packs.ids()) {
    if (packs.check(id)) continue;
    packs.download(id, [&packs, id, then = std::move(then)](const UpdateError& error) {
      if (!error) return withAllPacks(packs, then);
      base::log("the pack {} was not downloaded: {}", id, *error);
      then();
    });
    return;
  }
  then();
}

}  // namespace rozu
