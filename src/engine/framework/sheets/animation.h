#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/agent.h"
#include "engine/host/node.h"
#include "engine/host/sprite.h"
#include "engine/host/sprite_sheet.h"

namespace kivo {

class Plist;

struct SheetOptions {
  static constexpr double kDefaultFps = 24;
  /// Values of `flag`.
  static constexpr int kStills = 0;
  static constexpr int kAnimations = 1;

  /// `kAnimations`: frames whose names differ only in a final number make up one action ("run" of fx_run_01.png and
  /// fx_run_02.png in the sheet fx.plist), in byte order of their names. `kStills`: every frame is a still action of
  /// its own under its full name ("fx_run_01.png"). Any other value: no actions.
  int flag = kAnimations;
  /// Frames a second of every action that `fpsByAction` does not name.
  double fps = kDefaultFps;
  std::map<std::string, double, std::less<>> fpsByAction;
  /// Lists of frame names to be the sheet's actions, at the default rate, in place of those of `flag`.
  std::map<std::string, std::vector<std::string>> array;
};

/// A loaded sprite sheet, with the actions of its `SheetOptions`; `Engine::animation` hands them out. Frames are found
/// by their full names whatever the actions.
class Animation {
 public:
  using FrameMap = std::map<std::string, std::size_t, std::less<>>;

  Animation(std::shared_ptr<const SpriteSheet> sheet, FrameMap frameMap)
      : sheet_(std::move(sheet)), frameMap_(std::move(frameMap)) {}

  [[nodiscard]] const std::shared_ptr<const SpriteSheet>& sheet() const { return sheet_; }
  [[nodiscard]] const FrameMap& frameMap() const { return frameMap_; }
  [[nodiscard]] bool hasFrame(std::string_view name) const { return frameMap_.contains(name); }
  /// Throws "Can not find action: ..." for a name that the sheet lacks.
  [[nodiscard]] const SpriteFrame& frame(std::string_view name) const;

 private:
  std::shared_ptr<const SpriteSheet> sheet_;
  FrameMap frameMap_;
};

/// Builds the sheet that `description`, the property list at the absolute name `uri`, describes. Throws
/// `std::runtime_error` when it is not a sheet.
[[nodiscard]] Animation loadPlistSheet(Resources& resources, std::string_view uri, const Plist& description,
                                       const SheetOptions& options);

/// The sheet at the absolute name `uri`, which `read` holds, with the actions of `options`: the same texture and
/// frames, without reading the file again. Throws as `loadPlistSheet` does for lists that name a missing frame.
[[nodiscard]] Animation withActions(const Animation& read, std::string_view uri, const SheetOptions& options);

/// A new child of `parent` that loops an action, or shows one frame until `changeAction` picks another.
NodeWith<Sprite> newSpriteWith(const Node& parent, const base::Agent& agent, const Animation& animation,
                               std::string_view action);

/// A new child of `parent` that shows one frame as a still picture of its trimmed size.
NodeWith<Image> newImageRectWithAni(const Node& parent, const Animation& animation, std::string_view frameName);

}  // namespace kivo
