#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "base/agent.h"
#include "engine/framework/director.h"

namespace rozu {

/// Takes the player to the screens and overlays of game/shell/routes, so that none of them need know another's class.
class Navigator {
 public:
  explicit Navigator(kivo::Director& director) : director_(director) {}

  /// Replaces the live screen.
  template <class Route>
  void load(Route route) {
    director_.load(std::move(route));
  }

  /// Runs an overlay on a new child of `opener`, which is returned. The overlay removes it when it closes.
  template <class Route>
  base::Agent open(const base::Agent& opener, Route route) {
    return openOverlay(Route::kName, opener, &route);
  }

  /// Loads a screen, or opens an overlay over the live one, with its route's defaults. False for an unknown name.
  bool visit(std::string_view name);
  /// The names that `visit` knows, in byte order.
  [[nodiscard]] std::vector<std::string_view> names() const;

  /// The live screen's dotted name and agent.
  [[nodiscard]] std::string_view currentName() const { return director_.currentModule(); }
  [[nodiscard]] const base::Agent& currentAgent() const { return director_.currentRuntimeAgent(); }

  /// From now on `Route` makes a `Screen(context, agent, route)`, which that agent owns.
  template <class Route, class Screen, class Context>
  void addScreen(Context& context) {
    director_.add<Route>(
        [&context](const base::Agent& agent, Route route) { agent.make<Screen>(context, agent, std::move(route)); });
    visits_[Route::kName] = [this] { load(Route{}); };
  }

  /// As addScreen.
  template <class Route, class Overlay, class Context>
  void addOverlay(Context& context) {
    overlays_[Route::kName] = [&context](const base::Agent& agent, void* route) {
      agent.make<Overlay>(context, agent, std::move(*static_cast<Route*>(route)));
    };
    visits_[Route::kName] = [this] { open(currentAgent(), Route{}); };
  }

 private:
  base::Agent openOverlay(std::string_view name, const base::Agent& opener, void* route);

  kivo::Director& director_;
  std::map<std::string_view, std::function<void(const base::Agent&, void* route)>> overlays_;
  std::map<std::string_view, std::function<void()>> visits_;
};

}  // namespace rozu
