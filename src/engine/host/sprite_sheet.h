#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/host/geometry.h"
#include "engine/host/texture.h"

namespace kivo {

/// One frame of a sheet, in stage units. A `rotated` frame is stored turned a quarter turn clockwise, and all three
/// measures describe it as stored.
struct SpriteFrame {
  /// Where it lies in the texture.
  Box source;
  /// Where that goes, from the centre of the untrimmed frame.
  Box destination;
  Size untrimmed;
  bool rotated = false;

  /// The untrimmed size of the picture as shown.
  [[nodiscard]] Size shownSize() const { return rotated ? Size{untrimmed.height, untrimmed.width} : untrimmed; }
};

struct SpriteAction {
  /// Indices into the sheet's frames, from 0, in playing order.
  std::vector<std::size_t> frames;
  double secondsPerFrame = 1;
};

/// Shared, unchanging, by all the sprites that play it.
struct SpriteSheet {
  TexturePtr texture;
  std::vector<SpriteFrame> frames;
  std::map<std::string, SpriteAction, std::less<>> actions;
};

}  // namespace kivo
