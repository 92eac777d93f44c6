/*
 * Turns names into resource handles, starts their loading and polls them until none is pending.
 * `open` checks the whole list before `await` starts anything, and `await` runs its poll on the
 * preloader's own agent. The public calls differ in who holds the handles afterwards: `kept_`, or
 * a shared set that a release closure empties.
 */
#include "engine/framework/preloader.h"

#include <stdexcept>

#include "base/log.h"
#include "engine/framework/transition.h"
#include "engine/framework/uri.h"
#include "engine/host/host.h"

namespace kivo {

Preloader::Preloader(Host& host) : host_(host), agent_(host.root().child()) {}

void Preloader::startLoad(const Names& names, std::function<void()> callback) {
  // The new handles exist before the old set is let go, so a resource in both lists stays held
  // throughout.
  kept_ = open(names);
  await(kept_, std::move(callback));
}

void Preloader::addLoad(const Names& names, std::function<void()> callback) {
  Set added = open(names);
  kept_.insert(kept_.end(), added.begin(), added.end());
  await(std::move(added), std::move(callback));
}

void Preloader::addLoadLocal(const Names& names, std::function<void(Release)> callback) {
  const auto set = std::make_shared<Set>(open(names));
  // The closure and the `Release` share one set, while the poll works on a copy that it may
  // shrink.
  await(*set, [set, callback = std::move(callback)] { callback([set] { set->clear(); }); });
}

Preloader::Release Preloader::loadAhead(const Names& names) const {
  auto set = std::make_shared<Set>(open(names));
  for (const Item& item : *set) item.resource->startLoading();
  return [set] { set->clear(); };
}

Preloader::Set Preloader::open(const Names& names) const {
  Set set;
  for (const std::string& name : names) {
    const std::string uri = uri::absolute(name);
    const std::string extension = uri::extension(uri);
    if (extension == ".png" || extension == ".bmp" || extension == ".jpg") {
      set.push_back({uri, host_.resources().texture(uri)});
    } else if (extension == ".wav" || extension == ".ogg") {
      set.push_back({uri, host_.audio().sound(uri)});
    } else {
      // The dot is cut off, so ".txt" is reported as "txt". An empty extension starts at 0, since
      // `substr(1)` on an empty string would throw.
      throw std::runtime_error("Unknown extension: " + extension.substr(extension.empty() ? 0 : 1));
    }
  }
  return set;
}

void Preloader::await(Set set, std::function<void()> callback) const {
  for (const Item& item : set) item.resource->startLoading();
  auto poll = [waiting = std::move(set), callback = std::move(callback)](const transition::Transition& self) mutable {
    // Finished items leave the list, so a failure is logged once and not on each poll.
    std::erase_if(waiting, [](const Item& item) {
      const LoadState state = item.resource->state();
      if (state == LoadState::Failed) base::log("[loading] cannot load {}", item.uri);
      return state == LoadState::Loaded || state == LoadState::Failed;
    });
    if (!waiting.empty()) return;
    // Without this the empty list would call back again on every later poll.
    self.cancel();
    if (callback) callback();
  };
  transition::startTransition(agent_, std::move(poll));
}

}  // namespace kivo
