/*
 * Reads a JSON keyframe table into tracks whose keys are ordered by frame number.
 * parseKeyframeTable takes the settings and treats the other top-level entries as actions;
 * readAction goes through an action's tracks, and TrackReader reads a track's properties once and
 * copies the result for each symbol. Errors gain their place on the way out through `within`: in a
 * table named "walk" a bad value may read "walk: actions: mask: x: a number was expected".
 */
#include "engine/framework/keyframes/keyframe_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/text.h"
#include "engine/framework/formats/number_text.h"

namespace kivo {
namespace {

using Json = nlohmann::json;

constexpr double kDegreesPerTurn = 360;
// Keeps the cast to int in range, and the sum with a delay too: 1,000,000 + 1,000,000 fits.
constexpr double kMaxFrame = 1'000'000;

/// Runs `read`, and puts `place` before the message of whatever it throws.
template <class Read>
void within(std::string_view place, const Read& read) {
  try {
    read();
  } catch (const std::exception& error) {
    // The original exception type is lost, so callers of nested readers see a std::runtime_error
    // whether JSON access or a check failed.
    throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
  }
}

void require(bool condition, const char* complaint) {
  if (!condition) throw std::runtime_error(complaint);
}

/// Wherever the format takes a list, a lone value stands for a list of one.
Json listOf(const Json& value) { return value.is_array() ? value : Json::array({value}); }

double toRadians(double degrees) { return degrees / 180 * std::numbers::pi; }

double number(const Json& value) {
  require(value.is_number(), "a number was expected");
  return value.get<double>();
}

int frameNumber(std::optional<double> value) {
  // The empty optional is tested first because the rest dereferences it. 5.0 passes as frame 5;
  // 5.5 and -1 fail.
  require(value && *value >= 0 && *value <= kMaxFrame && *value == std::floor(*value),
          "a frame is a whole number from 0");
  return static_cast<int>(*value);
}

Track::Pair pair(const Json& value) {
  require(value.is_array() && value.size() == 2, "a pair was expected");
  return {number(value[0]), number(value[1])};
}

Track::Pair scalePair(const Json& value) {
  // A lone number scales both axes: 2 gives {2, 2}.
  return value.is_number() ? Track::Pair{number(value), number(value)} : pair(value);
}

double degrees(const Json& value) { return toRadians(number(value)); }

double rotation(const Json& value) {
  // A lone number is already in radians, while a pair is whole turns and degrees: [1, 90] is 450
  // degrees, about 7.854 radians. The `degrees` property takes a lone number in degrees instead.
  if (value.is_number()) return number(value);
  const Track::Pair turnsAndDegrees = pair(value);
  return toRadians(turnsAndDegrees.x * kDegreesPerTurn + turnsAndDegrees.y);
}

Track::Scissor scissor(const Json& value) {
  require(value.is_array() && value.size() == 4, "[x, y, width, height] was expected");
  return {number(value[0]), number(value[1]), number(value[2]), number(value[3])};
}

Track::Sound sound(const Json& value) {
  if (value.is_string()) return {.name = value.get<std::string>()};
  require(value.is_array() && (value.size() == 1 || value.size() == 2), "a name or [name, volume] was expected");
  return {value[0].get<std::string>(), value.size() == 2 ? number(value[1]) : 1};
}

class TrackReader {
 public:
  TrackReader(const Json& source, double fps) {
    require(source.is_object(), "a track is an object");
    track_.fps = fps;
    // Read ahead of the loop because readFrames and readKeys add it to the frames they store, and
    // entries such as "audioPlay" may come before "delay".
    if (source.contains("delay")) delay_ = frameNumber(number(source["delay"]));
    for (const auto& entry : source.items()) {
      within(entry.key(), [&] { readProperty(entry.key(), entry.value()); });
    }
    // Checked after the loop, when a track's own fps has replaced the one passed in.
    require(track_.fps > 0, "fps must be above 0");
  }

  [[nodiscard]] Track trackFor(std::string symbol) const {
    Track track = track_;
    track.symbol = std::move(symbol);
    return track;
  }

 private:
  void readProperty(const std::string& name, const Json& value) {
    if (name == "symbol" || name == "delay") return;
    if (name == "show" || name == "hide") return readFrames(name == "show" ? track_.show : track_.hide, value);
    if (name == "position") return readKeys(track_.position, value, pair);
    if (name == "scale") return readKeys(track_.scale, value, scalePair);
    if (name == "rotation") return readKeys(track_.rotation, value, rotation);
    if (name == "degrees") return readKeys(track_.rotation, value, degrees);
    if (name == "scissor") return readKeys(track_.scissor, value, scissor);
    if (name == "audioPlay") return readKeys(track_.audioPlay, value, sound);
    if (name == "fps") {
      track_.fps = number(value);
    } else if (name == "act") {
      track_.act = value.get<std::string>();
    } else {
      readKeys(plainProperty(name), value, number);
    }
  }

  Keys<double>& plainProperty(std::string_view name) {
    // The number-valued properties, mapped to the fields that hold them. A name that readProperty
    // does not handle and that is absent here throws, so a new property needs an entry in one of
    // the two.
    constexpr std::array<std::pair<std::string_view, Keys<double> Track::*>, 8> kProperties{{
        {"setAlpha", &Track::setAlpha},
        {"x", &Track::x},
        {"y", &Track::y},
        {"z", &Track::z},
        {"scalex", &Track::scalex},
        {"scaley", &Track::scaley},
        {"setScale", &Track::setScale},
        {"setBrightness", &Track::setBrightness},
    }};
    for (const auto& [known, keys] : kProperties) {
      if (known == name) return track_.*keys;
    }
    throw std::runtime_error("no such property");
  }

  void readFrames(std::set<int>& frames, const Json& value) const {
    // A frame listed twice is stored once, unlike in readKeys, where it is an error.
    for (const Json& frame : listOf(value)) frames.insert(delay_ + frameNumber(number(frame)));
  }

  template <class Value>
  void readKeys(Keys<Value>& keys, const Json& source, Value (*readValue)(const Json&)) const {
    // A value that is not an object becomes a single key at frame 0, so 5 reads as {"0": 5}.
    const Json byFrames = source.is_object() ? source : Json{{"0", source}};
    for (const auto& entry : byFrames.items()) {
      for (const std::string_view frame : base::split(entry.key(), ',')) {
        // One entry may serve several frames: with a delay of 10, "0,5" sets the same value at
        // frames 10 and 15.
        const int at = delay_ + frameNumber(parseFiniteNumber(frame));
        // emplace refuses a frame already taken, as by "5" next to "3,5". `rotation` and `degrees`
        // fill the same keys, so they may not share a frame either.
        require(keys.emplace(at, readValue(entry.value())).second, "a frame has two keys");
      }
    }
  }

  Track track_;
  int delay_ = 0;
};

KeyframeAction readAction(const Json& source, double fps) {
  KeyframeAction action;
  if (source.is_object()) action.showing = source.value("showing", false);
  // An action is either an object with "tracks" and an optional "showing", or the bare list of
  // tracks.
  const Json& tracks = source.is_object() ? source.at("tracks") : source;
  require(tracks.is_array(), "an action is a list of tracks");
  for (const Json& track : tracks) {
    const Json symbols = listOf(track.at("symbol"));
    // The first symbol names the track in errors; an empty list of symbols throws at this access.
    within(symbols.at(0).get<std::string>(), [&] {
      const TrackReader reader(track, fps);
      for (const Json& symbol : symbols) action.tracks.push_back(reader.trackFor(symbol.get<std::string>()));
    });
  }
  return action;
}

// -1 stands for no keys, as real frames start at 0.
int lastKey(const std::set<int>& frames) { return frames.empty() ? -1 : *frames.rbegin(); }

template <class Value>
int lastKey(const Keys<Value>& keys) {
  return keys.empty() ? -1 : keys.rbegin()->first;
}

}  // namespace

int Track::lastFrame() const {
  // A new keyed property has to join this list. Otherwise a track that has no other keys gives -1,
  // and the player passes it over.
  return std::max({lastKey(position), lastKey(scale), lastKey(rotation), lastKey(setAlpha), lastKey(x), lastKey(y),
                   lastKey(scalex), lastKey(scaley), lastKey(setScale), lastKey(setBrightness), lastKey(show),
                   lastKey(hide), lastKey(z), lastKey(scissor), lastKey(audioPlay)});
}

Track& KeyframeTable::track(std::string_view action, std::string_view symbol) {
  // Returns the first track with the symbol, open to changes, so that a copy of a table can be
  // patched before it is played.
  if (const auto named = actions.find(action); named != actions.end()) {
    for (Track& candidate : named->second.tracks) {
      if (candidate.symbol == symbol) return candidate;
    }
  }
  throw std::runtime_error(fmt::format("The action \"{}\" has no track for \"{}\"", action, symbol));
}

KeyframeTable parseKeyframeTable(std::string_view json, std::string_view name) {
  constexpr std::array<std::string_view, 6> kSettings{"about", "ccb", "plist", "isReplay", "showing", "fps"};
  KeyframeTable table;
  within(name, [&] {
    const Json source = Json::parse(json);
    require(source.is_object(), "an object was expected");
    table.ccb = source.value("ccb", "");
    table.plist = source.value("plist", "");
    table.isReplay = source.value("isReplay", false);
    table.showing = source.value("showing", false);
    const double fps = source.value("fps", Track().fps);
    for (const auto& entry : source.items()) {
      // Settings are skipped by name, since any other entry is read as an action and a number or a
      // string would fail there. "about" is accepted and ignored.
      if (std::ranges::find(kSettings, entry.key()) != kSettings.end()) continue;
      within(entry.key(), [&] { table.actions[entry.key()] = readAction(entry.value(), fps); });
    }
  });
  return table;
}

}  // namespace kivo
