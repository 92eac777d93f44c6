/*
 * Puts a picture into a holder node at once when its file is here, or else a spinner that the
 * picture replaces when the download succeeds.
 */
#include "game/dialogs/pack_picture.h"

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/uri.h"
#include "game/update/packs.h"

namespace rozu {
namespace {

constexpr double kSpinnerFps = 8;

}  // namespace

kivo::Node showPackPicture(kivo::Engine& engine, Packs& packs, const base::Agent& agent, const kivo::Node& parent,
                           const std::string& uri, base::Seconds fetchDelay) {
  kivo::Node holder = parent.newNode();
  const std::string name = kivo::uri::basename(uri);
  if (packs.checkFile(name)) {
    holder.newImage(uri);
    return holder;
  }

  const kivo::Node spinner = newLoadingFlower(engine, holder, agent);
  // Captures the nodes as handles by value, because the fetch can outlast this call. The caller
  // may remove the holder meanwhile, hence the test for `alive`. After an error the spinner stays.
  const auto fetch = [&packs, name, holder, spinner, uri] {
    packs.downloadFile(name, [holder, spinner, uri](const UpdateError& error) {
      if (error || !holder.alive()) return;
      spinner.remove();
      holder.newImage(uri);
    });
  };
  // A delayed fetch hangs on `agent` and is dropped if that ends before it is due.
  if (fetchDelay > 0) {
    agent.setTimeout(fetchDelay, fetch);
  } else {
    fetch();
  }
  return holder;
}

kivo::Node newLoadingFlower(kivo::Engine& engine, const kivo::Node& parent, const base::Agent& agent) {
  return kivo::newSpriteWith(parent, agent, engine.animation("res://ani/ui/ani_loading.plist", {.fps = kSpinnerFps}),
                             "flower");
}

// Pads the number to two digits: 7 gives `levelicon07` and 12 gives `levelicon12`.
std::string achievementIconUri(int achievementId) {
  return fmt::format("res://ani/ui_achievement/ui_achievement_levelicon{:02}.png", achievementId);
}

}  // namespace rozu
