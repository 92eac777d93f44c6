#include "engine/host/platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kivo {
namespace {

/// Blocks at least this large get pages of their own, which the system takes back when they are freed. A picture of
/// 256 by 256 pixels is that size; glyphs, nodes and strings stay below it.
[[maybe_unused]] constexpr int kOwnPagesFrom = 256 * 1024;

}  // namespace

void keepPicturesOutOfTheHeap() {
#if defined(__GLIBC__)
  // Fixing the threshold also stops glibc from raising it to the size of each large block freed, which would put every
  // later picture of that size in the heap, where a freed one keeps its pages.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace kivo
