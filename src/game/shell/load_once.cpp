#include "game/shell/load_once.h"

#include <memory>
#include <stdexcept>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/framework/plist.h"
#include "engine/framework/preloader.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/transition.h"
#include "engine/host/host.h"
#include "engine/ui/ui.h"

namespace rozu {
namespace {

/// What one call keeps until it is released.
struct Kept {
  kivo::Preloader::Release textures;
  std::vector<kivo::Animation> sheets;
  std::vector<std::string> layouts;
};

}  // namespace

std::vector<std::string> sheetsOf(const std::map<std::string, int>& sheets) {
  std::vector<std::string> names;
  for (const auto& entry : sheets) names.push_back(entry.first);
  return names;
}

kivo::async::Task onePerFrame(const base::Agent& agent, std::vector<std::string> names,
                              std::function<void(const std::string&)> read) {
  return [agent, names = std::move(names), read = std::move(read)](const kivo::async::Done& done) {
    kivo::transition::startTransition(agent, [=, next = std::size_t{0}](const base::Connection& self) mutable {
      if (next == names.size()) {
        self.cancel();
        return done();
      }
      const std::string& name = names[next++];
      try {
        read(name);
      } catch (const std::exception& error) {
        base::warn("{} is not preloaded: {}", name, error.what());
      }
    });
  };
}

void loadOnce(kivo::Ui& ui, const base::Agent& agent, LoadOnceLists lists, std::function<void(LoadOnceRelease)> done) {
  kivo::Engine& engine = ui.engine();
  const auto kept = std::make_shared<Kept>();

  const auto readSheet = [&engine, kept](const std::string& name) {
    kept->sheets.push_back(kivo::loadPlistSheet(engine.host().resources(), name,
                                                kivo::parsePlist(engine.readFile(name)), kivo::SheetOptions{}));
  };
  const auto readLayout = [&ui, kept](const std::string& name) {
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
                      {loadTextures, onePerFrame(agent, sheetsOf(lists.sheets), readSheet),
                       onePerFrame(agent, std::move(lists.layouts), readLayout)},
                      [&ui, kept, done = std::move(done)](const kivo::async::Error&) {
                        done([&ui, kept] {
                          for (const std::string& layout : std::exchange(kept->layouts, {})) ui.forget(layout);
                          kept->sheets.clear();
                          if (auto textures = std::exchange(kept->textures, {})) textures();
                        });
                      });
}

}  // namespace rozu
