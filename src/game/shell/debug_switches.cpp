/*
 * Turns developer switch text into DebugSwitches fields. `forOs` gives the starting values, and
 * `set` applies one assignment at a time on top, so the last one for a name wins. Flags are found
 * through a table of member pointers, numeric switches by name in `set` itself. Bad input throws
 * before its field is written, which leaves the switches as they were.
 */
#include "game/shell/debug_switches.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "base/text.h"

namespace rozu {
namespace {

struct Flag {
  std::string_view name;
  bool DebugSwitches::*field;
};

// `set` and `names` both walk this table, so a new flag needs a row here. The spelling may differ
// from the field's name, as `_GAME_UI_DEBUG` does.
constexpr std::array kFlags = {
    Flag{"debug", &DebugSwitches::debug},
    Flag{"facebook", &DebugSwitches::facebook},
    Flag{"noguide", &DebugSwitches::noguide},
    Flag{"physics", &DebugSwitches::physics},
    Flag{"forVideo", &DebugSwitches::forVideo},
    Flag{"rankup", &DebugSwitches::rankup},
    Flag{"showMemory", &DebugSwitches::showMemory},
    Flag{"font_colornum1_print", &DebugSwitches::font_colornum1_print},
    Flag{"mapEditer", &DebugSwitches::mapEditer},
    Flag{"effectAction", &DebugSwitches::effectAction},
    Flag{"endeless", &DebugSwitches::endeless},
    Flag{"testBall", &DebugSwitches::testBall},
    Flag{"NO_UPDATE", &DebugSwitches::NO_UPDATE},
    Flag{"NO_DLC", &DebugSwitches::NO_DLC},
    Flag{"NO_LOADING", &DebugSwitches::NO_LOADING},
    Flag{"iPhone4", &DebugSwitches::iPhone4},
    Flag{"KIVO_DEBUG", &DebugSwitches::KIVO_DEBUG},
    Flag{"_GAME_UI_DEBUG", &DebugSwitches::GAME_UI_DEBUG},
    Flag{"SILENCE_MEMORY", &DebugSwitches::SILENCE_MEMORY},
};

bool flagValue(std::string_view name, std::string_view text) {
  // Empty text counts as true, so "debug" and "debug=" both switch the flag on.
  if (text.empty() || text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  throw std::invalid_argument(fmt::format("the switch {} takes true or false, not \"{}\"", name, text));
}

template <class Number>
Number numberValue(std::string_view name, std::string_view text, Number least) {
  const std::optional<Number> value = base::parseNumber<Number>(text);
  // NaN is never less than `least`, so the range test alone would let it through.
  if (!value || !std::isfinite(*value) || *value < least) {
    throw std::invalid_argument(fmt::format("the switch {} takes a number from {} up", name, least));
  }
  return *value;
}

}  // namespace

DebugSwitches DebugSwitches::forOs(std::string_view osName) {
  DebugSwitches switches;
  switches.debug = switches.facebook = switches.noguide = osName != "Android";
  return switches;
}

void DebugSwitches::set(std::string_view assignment) {
  const std::size_t mark = assignment.find('=');
  const std::string_view name = assignment.substr(0, mark);
  // Without a '=' the mark is npos, and npos + 1 wraps to 0, which would make the whole name its
  // own value.
  const std::string_view value = mark == std::string_view::npos ? std::string_view{} : assignment.substr(mark + 1);

  for (const Flag& flag : kFlags) {
    if (flag.name != name) continue;
    this->*flag.field = flagValue(name, value);
    return;
  }
  if (name == "fps") {
    // The type of the last argument decides what is parsed: int here, double for `camera2`.
    fps = numberValue(name, value, 0);
  } else if (name == "levelPreviewRatio") {
    levelPreviewRatio = numberValue(name, value, 1);
  } else if (name == "camera2") {
    camera2 = numberValue(name, value, 0.1);
  } else {
    throw std::invalid_argument(fmt::format("there is no developer switch \"{}\"", name));
  }
}

std::string DebugSwitches::names() {
  std::string list;
  for (const Flag& flag : kFlags) list.append(flag.name).append(", ");
  // Numeric switches are listed by hand, so one added to `set` must be added here too.
  return list + "fps=N, levelPreviewRatio=N, camera2=N";
}

}  // namespace rozu
