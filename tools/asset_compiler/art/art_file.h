#pragma once

#include "package/package.h"
#include "source/scope.h"

namespace assets {

/// Adds what an art source yields: its pictures, frames and fonts. `stem` is its path in the package, without ".svg".
void compileArt(const Element& root, const std::string& stem, const Scope& scope, Package& package);

/// Packs every sheet into a texture and a property list. Call it once all art has been compiled.
void packSheets(Package& package);

}  // namespace assets
