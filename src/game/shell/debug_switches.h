#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rozu {

/// The developer switches (`debugcfg`). All are off in the product. Each field is named as `--debug` spells it.
struct DebugSwitches {
  bool debug = false;         ///< Every bound selector logs its name when it fires.
  bool facebook = false;      ///< The account counts as linked, rankings are samples and no mode is locked.
  bool noguide = false;       ///< Every tutorial step counts as completed.
  bool physics = false;       ///< Pockets, knuckles and cushions are drawn over the table.
  std::optional<int> fps;     ///< Frames skipped between two physics steps. The match replay changes it while running.
  bool forVideo = false;      ///< Lesson demonstrations play in the debug player.
  bool rankup = false;        ///< The overtaking screen shows sample friends.
  int levelPreviewRatio = 3;  ///< Thumbnails in a row of the editor's level preview.
  bool showMemory = false;    ///< The developer boot logs every resource loaded and released.
  bool font_colornum1_print = false;

  // Test boots. The first one set, in this order, wins.
  bool mapEditer = false;
  bool effectAction = false;
  bool endeless = false;
  bool testBall = false;

  // Switches of the start-up chain and the engine.
  bool NO_UPDATE = false;         ///< Both update stages are skipped and every pack counts as owned.
  bool NO_DLC = false;            ///< Every pack counts as owned and none is preloaded.
  bool NO_LOADING = false;        ///< Nothing is preloaded.
  bool iPhone4 = false;           ///< The screen mode stays "Phone" whatever the view's shape.
  std::optional<double> camera2;  ///< Zoom factor of every 2D stage.
  bool KIVO_DEBUG = false;
  bool GAME_UI_DEBUG = false;  ///< Spelled `_GAME_UI_DEBUG` on the command line.
  bool SILENCE_MEMORY = false;

  /// What a build starts with: nothing on "Android"; `debug`, `facebook` and `noguide` on every other OS.
  [[nodiscard]] static DebugSwitches forOs(std::string_view osName);

  /// Applies one `NAME` or `NAME=VALUE`. Flags take true, false, 1 or 0; numbers need their value.
  /// Throws std::invalid_argument with a line fit for the user.
  void set(std::string_view assignment);

  /// Every name that `set` knows, separated by ", ".
  [[nodiscard]] static std::string names();
};

}  // namespace rozu
