#include "game/shell/navigator.h"

#include <stdexcept>
#include <string>

namespace rozu {

bool Navigator::visit(std::string_view name) {
  const auto found = visits_.find(name);
  if (found == visits_.end()) return false;
  found->second();
  return true;
}

std::vector<std::string_view> Navigator::names() const {
  std::vector<std::string_view> names;
  for (const auto& entry : visits_) names.push_back(entry.first);
  return names;
}

base::Agent Navigator::openOverlay(std::string_view name, const base::Agent& opener, void* route) {
  const auto found = overlays_.find(name);
  if (found == overlays_.end()) throw std::logic_error("no overlay is called " + std::string(name));
  // An opener that has gone opens nothing: the overlay's stage would stay on the next screen with nobody to close it.
  base::Agent agent = opener.child();
  if (agent.alive()) found->second(agent, route);
  return agent;
}

}  // namespace rozu
