/*
 * Spreads loading over frames and hands back a way to undo it. `loadOnce` runs three tasks in
 * series: textures, sheets, layouts. The last two are built on `onePerFrame`, which makes one read
 * per frame. What has to be let go later collects in a shared Kept, which the steps fill and the
 * release function empties.
 */
#include "game/shell/load_once.h"

#include <memory>
#include <stdexcept>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/framework/preloader.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/transition.h"
#include "engine/ui/ui.h"

namespace rozu {
namespace {

/// What one call keeps until it is released.
struct Kept {
  kivo::Preloader::Release textures;
  // Holds just the layouts that this call was the first to cache.
  std::vector<std::string> layouts;
};

}  // namespace

kivo::async::Task onePerFrame(const base::Agent& agent, std::vector<std::string> names,
                              std::function<void(const std::string&)> read) {
  return [agent, names = std::move(names), read = std::move(read)](const kivo::async::Done& done) {
    // The closure owns copies of the names and the reader, and `next` keeps its place between
    // frames. Two names take three frames: two reads, then the finish. An empty list finishes on
    // the first frame.
    kivo::transition::startTransition(agent, [=, next = std::size_t{0}](const base::Connection& self) mutable {
      if (next == names.size()) {
        self.cancel();
        return done();
      }
      // Advances before the read, so a name that throws is passed over and not tried again.
      const std::string& name = names[next++];
      try {
        read(name);
      } catch (const std::exception& error) {
        base::warn("{} is not preloaded: {}", name, error.what());
      }
    });
  };
}

kivo::async::Task readSheets(kivo::Engine& engine, const base::Agent& agent, std::map<std::string, int> sheets,
                             std::map<std::string, double> rates) {
  std::vector<std::string> names;
  // The names are copied out first, because the map itself moves into the reader, which looks up
  // each frame mode there.
  for (const auto& entry : sheets) names.push_back(entry.first);
  return onePerFrame(agent, std::move(names),
                     [&engine, sheets = std::move(sheets), rates = std::move(rates)](const std::string& name) {
                       kivo::SheetOptions options{.flag = sheets.at(name)};
                       if (const auto rate = rates.find(name); rate != rates.end()) options.fps = rate->second;
                       (void)engine.animation(name, options);
                     });
}

void loadOnce(kivo::Ui& ui, const base::Agent& agent, LoadOnceLists lists, std::function<void(LoadOnceRelease)> done) {
  kivo::Engine& engine = ui.engine();
  const auto kept = std::make_shared<Kept>();

  const auto readLayout = [&ui, kept](const std::string& name) {
    // Must be asked before `cache`, after which a layout cached by someone else could not be told
    // from one cached here.
    if (!ui.isCached(name)) kept->layouts.push_back(name);
    ui.cache(name);
  };
  const auto loadTextures = [&engine, agent, kept,
                             textures = std::move(lists.textures)](const kivo::async::Done& step) {
    engine.preloader().addLoadLocal(textures, agent.guard([kept, step](kivo::Preloader::Release release) {
      kept->textures = std::move(release);
      step();
    }));
  };

  kivo::async::series(agent,
                      {loadTextures, readSheets(engine, agent, std::move(lists.sheets)),
                       onePerFrame(agent, std::move(lists.layouts), readLayout)},
                      [&ui, kept, done = std::move(done)](const kivo::async::Error&) {
                        // Runs whatever error the series reports, as that argument is ignored. The
                        // release refers to `ui`, which must still exist when it is called.
                        done([&ui, kept] {
                          // Taking the list out leaves an empty one behind, so a second release
                          // forgets nothing twice; the textures below work the same way.
                          for (const std::string& layout : std::exchange(kept->layouts, {})) ui.forget(layout);
                          if (auto textures = std::exchange(kept->textures, {})) textures();
                        });
                      });
}

}  // namespace rozu
