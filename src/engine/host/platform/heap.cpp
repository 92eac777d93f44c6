#include "engine/host/platform/heap.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kivo {
namespace {

/// Blocks at least this large get pages of their own, which the system takes back when they are freed: any picture
/// larger than 181 by 181 pixels. The software renderer's blocks of 64 KB, which it takes and frees in every frame,
/// stay below it, as do glyphs, nodes and strings.
[[maybe_unused]] constexpr int kOwnPagesFrom = 128 * 1024;

}  // namespace

void keepPicturesOutOfTheHeap() {
#if defined(__GLIBC__)
  // Fixing the threshold also stops glibc from raising it to the size of each large block freed, which would put every
  // later picture of that size in the heap, where a freed one keeps its pages.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
#endif
}

}  // namespace kivo
