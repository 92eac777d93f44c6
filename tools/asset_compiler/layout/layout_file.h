#pragma once

#include "package/package.h"
#include "source/scope.h"

namespace assets {

/// Adds the layouts of one source, and the pictures drawn to measure for them. All art must have been compiled before.
/// `stem` is the source's path in the package, without ".layout".
void compileLayouts(const Element& root, const std::string& stem, const Scope& scope, Package& package);

}  // namespace assets
