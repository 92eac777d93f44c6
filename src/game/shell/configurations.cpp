#include "game/shell/configurations.h"

#include "engine/host/files.h"

namespace rozu {

const protocol::Configs& Configurations::openJson(std::string_view name) {
  if (!opened_.contains(name)) {
    configs_.read(name, files_.read("res://" + protocol::configPath(name)).value_or(""));
    opened_.emplace(name);
  }
  return configs_;
}

const protocol::Configs& Configurations::all() {
  for (const std::string_view name : protocol::Configs::kNames) openJson(name);
  return configs_;
}

}  // namespace rozu
