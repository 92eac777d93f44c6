/*
 * Turns layout names into files, keeps each parsed file as a shared description under its uri, and
 * builds live layouts from those descriptions. Both `load` overloads differ only in the root node
 * they make; they meet in `build`, and `effect` goes through them too. `build` lets a
 * `LayoutState` construct itself and then notes it in `layouts_` by weak pointer, so the list by
 * itself keeps no layout alive. The listing and the destructor work from that list.
 */
#include "engine/ui/ui.h"

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/framework/uri.h"
#include "engine/host/display.h"
#include "engine/host/files.h"
#include "engine/ui/layout/layout_state.h"

namespace kivo {
namespace {

constexpr std::string_view kLayoutFolder = "res://ani/ui";
constexpr std::string_view kLayoutExtension = ".ccb";

std::string layoutUri(std::string_view name) {
  std::string file = uri::isabs(name) ? uri::absolute(name) : uri::normjoin({kLayoutFolder, name});
  if (uri::extension(file).empty()) file += kLayoutExtension;
  return file;
}

}  // namespace

Ui::Ui(Engine& engine) : engine_(engine), touchTree_(engine.host()) {}

Ui::~Ui() {
  // The list is emptied before the first removal, so whatever a removal sets off cannot disturb
  // the vector being walked.
  for (const auto& known : std::exchange(layouts_, {})) {
    if (const auto state = known.lock()) state->remove();
  }
}

std::shared_ptr<const LayoutDescription> Ui::cache(std::string_view name) {
  const auto known = descriptions_.find(layoutUri(name));
  return known == descriptions_.end() ? loadCCBFile(name) : known->second;
}

bool Ui::isCached(std::string_view name) const { return descriptions_.contains(layoutUri(name)); }

void Ui::forget(std::string_view name) { descriptions_.erase(layoutUri(name)); }

std::shared_ptr<const LayoutDescription> Ui::loadCCBFile(std::string_view name) {
  const std::string file = layoutUri(name);
  try {
    // Not through the engine's cache: the document is many times the size of its description, and of no further use.
    auto description = std::make_shared<LayoutDescription>(engine_.files().parseFile(
        file, [](const std::string& bytes) { return convertCCBToKivoUI(parsePlist(bytes)); }));
    // Replaces an older entry, while layouts that share the old description keep it. A failed
    // parse throws before this point, so the older entry then stays.
    return descriptions_[file] = std::move(description);
  } catch (const std::runtime_error& error) {
    throw LayoutError(fmt::format("{}: {}", file, error.what()));
  }
}

Layout Ui::load(std::string_view name, const base::Agent& agent) {
  return build(
      name, [this] { return engine_.display().newStage2D(); }, agent);
}

Layout Ui::load(std::string_view name, const Node& father, const base::Agent& agent) {
  return build(
      name, [&] { return father.newNode(); }, agent);
}

Layout Ui::build(std::string_view name, const std::function<Node()>& makeRoot, const base::Agent& agent) {
  const std::string file = layoutUri(name);
  base::log("CREATE CCB: {}", file);
  auto description = cache(file);
  auto state = std::make_shared<LayoutState>(*this, file, std::move(description), makeRoot());
  // Runs before the state is listed: if it throws, `layouts_` has not changed.
  state->build(agent);
  if (debugSelectors != nullptr && *debugSelectors) {
    for (const auto& [selector, signal] : state->selectors()) {
      signal->add([name = selector] { base::log("selectors: {}", name); });
    }
  }
  // Ended layouts are dropped at each build, which keeps the list from growing with every effect
  // played.
  std::erase_if(layouts_, [](const auto& known) { return !Layout(known.lock()).alive(); });
  layouts_.push_back(state);
  return Layout(std::move(state));
}

std::vector<Layout> Ui::layouts() const {
  std::vector<Layout> live;
  // New layouts are appended, so walking backwards gives the newest first.
  for (auto known = layouts_.rbegin(); known != layouts_.rend(); ++known) {
    if (Layout layout(known->lock()); layout.alive()) live.push_back(std::move(layout));
  }
  return live;
}

Effect Ui::effect(std::string_view table, const base::Agent& agent) { return effect(table, Node(), agent); }

Effect Ui::effect(std::string_view table, const Node& father, const base::Agent& agent) {
  return effect(engine_.keyframes(table), father, agent);
}

Effect Ui::effect(std::shared_ptr<const KeyframeTable> table, const Node& father, const base::Agent& agent) {
  if (table->ccb.empty()) throw LayoutError("the keyframe table of an effect must name a layout");
  // A match plays effects by the hundred, so each has an agent of its own that frees it. The stage's touch root must
  // not end with that one.
  const bool onNewStage = father == Node();
  if (!onNewStage) std::ignore = touchTree_.shareNode(agent, father);
  const base::Agent owner = agent.child();
  const Layout layout = onNewStage ? load(table->ccb, owner) : load(table->ccb, father, owner);
  // The table is moved from only here, after the loads above have read its `ccb`.
  const Action player(engine_, layout.agent(), std::move(table), layout.symbols(), layout.root());
  // Ties the lifetimes together: when the player ends, `owner` goes, and the layout loaded under
  // it goes too.
  player.agent().onDestroy([owner] { owner.remove(); });
  return {player, layout};
}

TouchNode& Ui::tapCatcher(const base::Agent& agent, const Node& father, std::function<void()> onTap) {
  return touchNode(agent, father.newNode()).withShape(hit::ScreenMask{}).catchTap(std::move(onTap));
}

Scroll& Ui::scrollCatcher(const base::Agent& agent, ScrollArgs args) {
  return touchTree_.newRoot(agent).withShape(hit::ScreenMask{}).catchScroll(std::move(args));
}

void Ui::bringToFront(const Stage& stage) {
  // The display's order and the touch tree's order are separate, so both must change together, or
  // the stage on top would not be the first to see a press.
  engine_.display().addStage(stage);
  touchTree_.bringToFront(stage);
}

void Ui::playSound(const std::string& name, double volume) const { engine_.soundCue(name, volume); }

}  // namespace kivo
