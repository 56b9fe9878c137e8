/*
 * Hands out revisions from one atomic counter, starting at 1.
 */
#include "engine/rendering/identity.h"

#include <atomic>

namespace engine {

Revision NextRevision() {
  static std::atomic<Revision> last = 0;
  return ++last;
}

}  // namespace engine
