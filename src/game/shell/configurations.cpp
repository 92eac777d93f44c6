/*
 * Fills one shared Configs object name by name, on demand. `openJson` does the reading and
 * remembers what is done, while `all` simply runs it over every known name.
 */
#include "game/shell/configurations.h"

#include "base/log.h"
#include "engine/host/files.h"

namespace rozu {

const protocol::Configs& Configurations::openJson(std::string_view name) {
  if (!opened_.contains(name)) {
    // A downloaded configuration that cannot be used gives way to the shipped one, which the build has checked.
    const auto read = files_.readParsed("res://" + protocol::configPath(name),
                                        [&](const std::string& text, const kivo::Resolved& file) {
                                          try {
                                            configs_.read(name, text);
                                            // Accepts this copy; a false instead sends
                                            // `readParsed` on to the next one.
                                            return true;
                                          } catch (const protocol::ConfigError& error) {
                                            base::log("{} is refused: {}", file.uri, error.what());
                                            return false;
                                          }
                                        });
    // No copy was accepted, so the reader runs again outside the try, where its ConfigError
    // reaches the caller. The name is then not marked as opened, and a later call tries again.
    if (!read) configs_.read(name, "");
    opened_.emplace(name);
  }
  return configs_;
}

const protocol::Configs& Configurations::all() {
  for (const std::string_view name : protocol::Configs::kNames) openJson(name);
  return configs_;
}

}  // namespace rozu
