#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/agent.h"
#include "engine/framework/async.h"

namespace kivo {
class Engine;
class Ui;
}  // namespace kivo

namespace rozu {

/// What a screen wants ready before it plays something that it rarely shows.
struct LoadOnceLists {
  /// Pictures and sounds, awaited together.
  std::vector<std::string> textures;
  /// Sprite sheets, by name, with their frame mode: 0 makes each frame a still image, 1 groups numbered frames.
  std::map<std::string, int> sheets;
  std::vector<std::string> layouts;
};

/// Lets go of what one `loadOnce` kept.
using LoadOnceRelease = std::function<void()>;

/// Loads the textures, then reads the sheets and then the layouts one a frame on `agent`, and hands `done` the means
/// to let them go again. Layouts that were read before are left read when it lets go, and sheets, which the engine
/// keeps for the run, always are.
void loadOnce(kivo::Ui& ui, const base::Agent& agent, LoadOnceLists lists, std::function<void(LoadOnceRelease)> done);

/// Reads one sheet a frame on `agent` into the engine, each with the actions of its frame mode, so that the screens
/// that then ask for it find it read. `rates` gives the frames a second of animated sheets not at the default rate.
[[nodiscard]] kivo::async::Task readSheets(kivo::Engine& engine, const base::Agent& agent,
                                           std::map<std::string, int> sheets, std::map<std::string, double> rates = {});

/// Calls `read` with one name a frame on `agent`, and then, on the first frame with none left, `done`. A name that
/// cannot be read is logged and passed over.
[[nodiscard]] kivo::async::Task onePerFrame(const base::Agent& agent, std::vector<std::string> names,
                                            std::function<void(const std::string&)> read);

}  // namespace rozu
