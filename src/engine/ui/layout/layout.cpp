/*
 * Forwards a handle's calls to the `LayoutState` that its copies share, and gives harmless answers
 * when there is none. Names go through `findWidget`, selectors through `selectorOrWarn`. Keyframe
 * players are put together from the layout's agent, its root and a lookup that maps symbols to
 * nodes.
 */
#include "engine/ui/layout/layout.h"

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/ui/layout/layout_state.h"
#include "engine/ui/layout/naming.h"
#include "engine/ui/ui.h"

namespace kivo {

void Layout::remove() const {
  // The copy keeps the state alive during the call. Removal drops the handlers, and one of them
  // may hold the very handle that this was called on.
  if (const auto state = state_) state->remove();
}

Node Layout::root() const { return state_ ? state_->root() : Node(); }

base::Agent Layout::agent() const { return state_ ? state_->agent() : base::Agent(); }

std::string Layout::uri() const { return state_ ? state_->uri() : "(no layout)"; }

Widget* Layout::findWidget(std::string_view name) const { return state_ ? state_->findSymbol(name) : nullptr; }

// A widget that bears the root's name is found before the layout's own root. An unknown name gives
// an empty node and does not throw.
Node Layout::findNode(std::string_view name) const {
  if (const Widget* widget = findWidget(name)) return widget->node();
  return name == naming::kRootNode ? root() : Node();
}

Node Layout::node(std::string_view name) const { return name == naming::kRootNode ? findNode(name) : get(name).node(); }

void Layout::failLookUp(std::string_view name, std::string_view kind) const {
  throw LayoutError(has(name) ? fmt::format("{}: node \"{}\" is no {}", uri(), name, kind)
                              : fmt::format("{}: no node is named \"{}\"", uri(), name));
}

bool Layout::hasSelector(std::string_view selector) const { return state_ && state_->findSelector(selector); }

base::Signal<>* Layout::selectorOrWarn(std::string_view name) const {
  // `hasSelector` is true only when there is a state, so the pointer needs no check here.
  if (hasSelector(name)) return state_->findSelector(name);
  base::warn("Cannot find selector {} in {}", name, uri());
  return nullptr;
}

base::Connection Layout::on(std::string_view selector, Handler handler) const {
  base::Signal<>* signal = selectorOrWarn(selector);
  // The selectors of a removed layout can still be found, but its handlers have been dropped. A
  // new one could hold the layout and so keep it in memory.
  return signal && alive() ? signal->add(std::move(handler)) : base::Connection();
}

void Layout::registerSelectors(const std::map<std::string, Handler>& handlers) const {
  // These go first, so that the loop below sees which signals are still empty. Handlers added
  // earlier through `on` count as well.
  for (const auto& [selector, handler] : handlers) on(selector, handler);
  if (!state_) return;
  for (const auto& [selector, signal] : state_->selectors()) {
    if (signal->empty()) signal->add([name = selector] { base::log("selectors: {}", name); });
  }
}

void Layout::clear(std::string_view selector) const {
  if (base::Signal<>* signal = selectorOrWarn(selector)) signal->clear();
}

void Layout::fire(std::string_view selector) const {
  if (const base::Signal<>* signal = selectorOrWarn(selector)) (*signal)();
}

SymbolLookup Layout::symbols(Aliases aliases) const {
  // Holds a copy of the handle, so the state lives as long as the lookup does. With the alias "a"
  // to "b", the symbol "a" gives the node "b", and a symbol without an alias gives the node of its
  // own name.
  return [layout = *this, aliases = std::move(aliases)](std::string_view symbol) {
    const auto alias = aliases.find(symbol);
    return layout.findNode(alias == aliases.end() ? symbol : alias->second);
  };
}

Action Layout::player(std::string_view table, Aliases aliases) const {
  if (!alive()) return {};
  Engine& engine = state_->ui().engine();
  return {engine, agent(), engine.keyframes(table), symbols(std::move(aliases)), root()};
}

Action Layout::play(std::string_view table, std::string_view action, Aliases aliases, Handler callback) const {
  Action played = player(table, std::move(aliases));
  played.playAction(action, std::move(callback));
  played.pose(action);
  return played;
}

void Effect::playOnce(std::string_view action, Layout::Handler callback) const {
  // Captures the agent and not `this`, so the `Effect` handle may be gone before the action ends.
  playAction(action, [agent = agent(), callback = std::move(callback)] {
    agent.remove();
    if (callback) callback();
  });
}

}  // namespace kivo
