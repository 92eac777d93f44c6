#include "engine/framework/director.h"

#include <stdexcept>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/host/display.h"
#include "engine/host/resources.h"

namespace kivo {

void Director::request(std::type_index type, std::string_view name, std::shared_ptr<void> route) {
  base::log("【director.load】\tinto  {}", name);
  const auto factory = factories_.find(type);
  if (factory == factories_.end()) throw std::logic_error(fmt::format("No screen was added for {}", name));
  pending_ = Request{name, factory->second, std::move(route)};
  if (loading_) return;

  loading_ = true;
  try {
    while (const std::optional<Request> next = std::exchange(pending_, std::nullopt)) enter(*next);
  } catch (...) {
    abandonLoad();
    throw;
  }
  loading_ = false;
}

void Director::enter(const Request& next) {
  if (!name_.empty()) leavingModule(name_, agent_);
  // What the old screen draws lives on until the end of the frame, so the new one shares whatever it asks for again.
  if (agent_.alive()) agent_.keep(display_.resources().holdLive());
  agent_.remove();
  display_.clearStages();
  enteringModule(next.name);

  agent_ = root_.child();
  // A screen may keep the references it is given, so both live as long as it does.
  agent_.keep(next.route);
  next.factory(agent_.make<base::Agent>(agent_), next.route.get());
  name_ = next.name;
  enterModule(name_, agent_);
}

void Director::abandonLoad() {
  // The listeners of a half-built screen point at an object that no longer exists.
  agent_.remove();
  display_.clearStages();
  name_ = {};
  pending_.reset();
  loading_ = false;
}

}  // namespace kivo
