#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "base/agent.h"
#include "base/signal.h"

namespace kivo {

class Display;

/// Keeps one screen live at a time.
///
/// A route is the struct of a screen's arguments and carries `static constexpr std::string_view kName`, the screen's
/// dotted name. A screen is any object that its agent owns. Leaving it removes that agent and clears the stages at
/// once, but the object is freed only at the end of the frame, so its own handlers may load the next screen.
///
///     director.add<routes::Lobby>([&](const base::Agent& agent, const routes::Lobby& route) {
///       return std::make_unique<Lobby>(client, agent, route);
///     });
///     director.load(routes::Lobby{});
class Director {
 public:
  Director(base::Agent root, Display& display) : root_(std::move(root)), display_(display) {}

  /// `factory(agent, route)` builds the screen. It returns the `std::unique_ptr` for the agent to own, or nothing.
  template <class Route, class Factory>
  void add(Factory factory) {
    factories_[typeid(Route)] = [factory = std::move(factory)](const base::Agent& agent, void* erased) {
      Route& route = *static_cast<Route*>(erased);
      if constexpr (std::is_void_v<std::invoke_result_t<const Factory&, const base::Agent&, Route>>) {
        factory(agent, std::move(route));
      } else {
        agent.own(factory(agent, std::move(route)));
      }
    };
  }

  /// Changes screens inside this call. Asked for during another load, it runs right after that one has been entered,
  /// unless a later request takes its place.
  ///
  /// A route that was never added throws and changes nothing. When a screen throws while it is built, the error passes
  /// on, no screen is live, and the next load works as the first did.
  template <class Route>
  void load(Route route) {
    request(typeid(Route), Route::kName, std::make_shared<Route>(std::move(route)));
  }

  /// The live screen's name; while a screen is being built, still that of the one before. Empty when there is none.
  [[nodiscard]] std::string_view currentModule() const { return name_; }
  template <class Route>
  [[nodiscard]] bool isCurrent() const {
    return name_ == Route::kName;
  }
  /// The live screen's agent; while a screen is being built, already its own.
  [[nodiscard]] const base::Agent& currentRuntimeAgent() const { return agent_; }

  /// The screen of that name and agent is about to be left.
  base::Signal<std::string_view, const base::Agent&> leavingModule;
  /// The stages are clear and that screen is about to be built; a stage added now lies under its own.
  base::Signal<std::string_view> enteringModule;
  /// That screen has been built.
  base::Signal<std::string_view, const base::Agent&> enterModule;

 private:
  using ErasedFactory = std::function<void(const base::Agent&, void* route)>;
  struct Request {
    std::string_view name;
    ErasedFactory factory;
    std::shared_ptr<void> route;
  };

  void request(std::type_index type, std::string_view name, std::shared_ptr<void> route);
  void enter(const Request& next);
  void abandonLoad();

  base::Agent root_;
  Display& display_;
  std::unordered_map<std::type_index, ErasedFactory> factories_;
  std::string_view name_;
  base::Agent agent_;
  bool loading_ = false;
  std::optional<Request> pending_;
};

}  // namespace kivo
