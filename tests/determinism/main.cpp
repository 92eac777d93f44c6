// Built by scripts/check-determinism with each compiler; needs nothing but the standard library.

#include <cinttypes>
#include <cstdio>

#include "physics/pinned_shots.h"

int main() {
  const std::uint64_t hash = physics::hashOfPinnedShots();
  std::printf("%016" PRIx64 "\n", hash);
  return hash == physics::kPinnedHash ? 0 : 1;
}
