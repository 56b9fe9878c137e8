#include "engine/core/memory.h"

#include <malloc.h>

namespace engine {

void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);  // Only larger blocks get pages of their own.
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);  // How much may lie free.
}

}  // namespace engine
