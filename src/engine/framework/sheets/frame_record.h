#pragma once

#include "engine/host/sprite_sheet.h"

namespace kivo {

class Plist;

/// Pixels to the stage unit of a sheet's two files.
struct SheetScales {
  double texture = 1;
  double sheet = 1;
};

/// One entry of a sheet's "frames", in the newer form (with "frame") or the older (with "textureRect"). Throws
/// `std::runtime_error` when it is neither.
[[nodiscard]] SpriteFrame readFrameRecord(const Plist& record, SheetScales scales);

}  // namespace kivo
