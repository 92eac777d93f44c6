#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kivo {

/// Values by frame number.
template <class Value>
using Keys = std::map<int, Value>;

/// What one node does during an action. The file form is described in docs/keyframes.md.
struct Track {
  struct Pair {
    double x = 0;
    double y = 0;
  };
  struct Scissor {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
  };
  struct Sound {
    std::string name;
    double volume = 100;
  };

  std::string symbol;
  double fps = 30;
  /// The sprite action of the table's sheet that `show` keys start; empty for none.
  std::string act;

  // Interpolated between keys, untouched before the first, held after the last.
  Keys<Pair> position;    ///< In the parent's space, y down.
  Keys<Pair> scale;       ///< Percent.
  Keys<double> rotation;  ///< Radians.
  Keys<double> setAlpha;  ///< Percent.
  Keys<double> x;
  Keys<double> y;
  Keys<double> scalex;  ///< A factor, like the next three.
  Keys<double> scaley;
  Keys<double> setScale;
  Keys<double> setBrightness;

  // Fired once a pass. Of several keys that one update passes, only the last fires.
  std::set<int> show;
  std::set<int> hide;
  Keys<double> z;
  Keys<Scissor> scissor;  ///< In the node's own space.
  Keys<Sound> audioPlay;

  /// The frame of the last key; -1 when there is none.
  [[nodiscard]] int lastFrame() const;
};

struct KeyframeAction {
  /// The nodes are not hidden when this action is first played.
  bool showing = false;
  std::vector<Track> tracks;
};

/// Named actions over the symbols of a layout. Loaded tables are shared and constant: copy one to patch it.
struct KeyframeTable {
  /// The layout that the table brings along; empty when the caller supplies the nodes.
  std::string ccb;
  /// The sheet of the `act` tracks.
  std::string plist;
  /// An action that ends starts again.
  bool isReplay = false;
  /// No action hides its nodes first.
  bool showing = false;
  std::map<std::string, KeyframeAction, std::less<>> actions;

  /// The first track of `symbol` in `action`, for patching a copy. Throws when there is none.
  [[nodiscard]] Track& track(std::string_view action, std::string_view symbol);
};

/// Throws `std::runtime_error` with the table's `name` and the action, symbol and property at fault.
[[nodiscard]] KeyframeTable parseKeyframeTable(std::string_view json, std::string_view name);

}  // namespace kivo
