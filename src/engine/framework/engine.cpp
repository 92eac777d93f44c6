/*
 * Gathers the framework's services over one host and caches what is loaded from files. A request
 * is turned into an absolute name, looked up in the cache for its kind, and read and parsed only
 * if it is not there. Results enter a cache only after loading has succeeded, so a failure leaves
 * nothing behind. The caches drop nothing while the engine lives, which is what lets callers hold
 * the references they get.
 */
#include "engine/framework/engine.h"

#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text.h"
#include "engine/framework/audio_manager.h"
#include "engine/framework/director.h"
#include "engine/framework/keyframes/keyframe_table.h"
#include "engine/framework/plist.h"
#include "engine/framework/preloader.h"
#include "engine/framework/resource_filter.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/text/bitmap_font.h"
#include "engine/framework/text/free_text.h"
#include "engine/framework/text/text_styles.h"
#include "engine/framework/uri.h"
#include "engine/host/host.h"

namespace kivo {
namespace {

constexpr std::string_view kTextStylesUri = "res://launcher/font/freeFont.json";

/// What has been loaded, by absolute name.
template <class Value>
class Loaded {
 public:
  // `load` gets the absolute name, so a relative and an absolute spelling of one resource share an
  // entry.
  template <class Load>
  const Value& get(std::string_view uri, const Load& load) {
    const std::string name = uri::absolute(uri);
    auto entry = values_.find(name);
    // The load runs before the insertion, so when it throws the map is unchanged and the next
    // request tries again.
    if (entry == values_.end()) entry = values_.emplace(name, load(name)).first;
    return entry->second;
  }

 private:
  // A std::map keeps its elements in place when others are added, so references from `get` stay
  // valid.
  std::map<std::string, Value> values_;
};

}  // namespace

struct Engine::Services {
  explicit Services(Host& host)
      : resourceFilter(host.files()), director(host.root(), host.display()), preloader(host), audioManager(host) {}

  ResourceFilter resourceFilter;
  Director director;
  Preloader preloader;
  AudioManager audioManager;

  Loaded<Plist> plists;
  /// By absolute name, and then by `SheetOptions::flag`: each file is read once, whatever its flags.
  std::map<std::string, std::map<int, Animation>, std::less<>> sheets;
  Loaded<std::shared_ptr<const KeyframeTable>> keyframeTables;
  Loaded<FontPtr> bitmapFonts;
  std::optional<TextStyles> textStyles;
};

Engine::Engine(Host& host) : host_(host), services_(std::make_unique<Services>(host)) {}

// This body runs before services_ is destroyed, so the screen being taken down can still reach the
// director and the caches.
Engine::~Engine() {
  director().currentRuntimeAgent().remove();
  host_.scheduler().collect();
}

base::Agent Engine::root() const { return host_.root(); }

Display& Engine::display() const { return host_.display(); }

Files& Engine::files() const { return host_.files(); }

Director& Engine::director() const { return services_->director; }

ResourceFilter& Engine::resourceFilter() const { return services_->resourceFilter; }

Preloader& Engine::preloader() const { return services_->preloader; }

AudioManager& Engine::audioManager() const { return services_->audioManager; }

std::string Engine::readFile(std::string_view uri) const {
  std::optional<std::string> bytes = files().read(uri);
  if (!bytes) throw std::runtime_error(fmt::format("Cannot open uri {}", uri));
  // Without the move, the string inside the optional would be copied.
  return std::move(*bytes);
}

const Plist& Engine::parseUri(std::string_view uri) {
  return services_->plists.get(uri, [this](const std::string& name) { return files().parseFile(name, parsePlist); });
}

// Three cases: an unknown file is read, a known file with a known flag is answered from the cache,
// and a known file with a new flag is derived from a group that is already loaded.
const Animation& Engine::animation(std::string_view uri, const SheetOptions& options) {
  const std::string name = uri::absolute(uri);
  auto known = services_->sheets.find(name);
  if (known == services_->sheets.end()) {
    Animation read = loadPlistSheet(host_.resources(), name, files().parseFile(name, parsePlist), options);
    // The entry for the name is made only once the sheet exists. No inner map is ever left empty,
    // and the use of `byFlag.begin()` below depends on that.
    return services_->sheets[name].emplace(options.flag, std::move(read)).first->second;
  }
  std::map<int, Animation>& byFlag = known->second;
  if (const auto found = byFlag.find(options.flag); found != byFlag.end()) return found->second;
  return byFlag.emplace(options.flag, withActions(byFlag.begin()->second, name, options)).first->second;
}

const Animation& Engine::animation(std::string_view uri) { return animation(uri, {}); }

std::shared_ptr<const KeyframeTable> Engine::keyframes(std::string_view name) {
  // "data.action.menu" and "data/action/menu" both become "data/action/menu.json" and so share one
  // table.
  return services_->keyframeTables.get(base::replaceAll(name, ".", "/") + ".json", [this](const std::string& uri) {
    return std::make_shared<const KeyframeTable>(
        files().parseFile(uri, [&uri](const std::string& bytes) { return parseKeyframeTable(bytes, uri); }));
  });
}

FontPtr Engine::bitmapFont(std::string_view uri) {
  return services_->bitmapFonts.get(
      uri, [this](const std::string& name) { return std::make_shared<const BitmapFont>(host_.resources(), name); });
}

const TextStyles& Engine::textStyles() {
  // If reading or parsing throws, the optional stays empty and the next call starts over.
  if (!services_->textStyles) services_->textStyles.emplace(host_.resources(), readFile(kTextStylesUri));
  return *services_->textStyles;
}

// The first call may read the styles file, and throws if that fails.
FreeText Engine::newFreeText(const Node& parent, const StyledText& text, std::string_view style) {
  return kivo::newFreeText(parent, text, textStyles().freeFont(style));
}

}  // namespace kivo
