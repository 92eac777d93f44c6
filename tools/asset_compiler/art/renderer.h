#pragma once

#include "art/picture.h"

namespace assets {

/// Draws the atlas and encodes it as a PNG with straight alpha. Safe to call from several threads.
[[nodiscard]] std::string renderPng(const Atlas& atlas);

/// Changes whenever the same atlas might come out as other pixels.
[[nodiscard]] std::string rendererVersion();

}  // namespace assets
