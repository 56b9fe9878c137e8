#include "engine/core/memory.h"

#include <malloc.h>

namespace engine {

void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  // Only larger blocks get pages of their own. A screenshot's must: in the heap, each would leave a hole that stays.
  mallopt(M_MMAP_THRESHOLD, 6 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);  // How much may lie free.
}

}  // namespace engine
