/*
 * Throws the logic_error that dereferencing an empty Ref ends in.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace engine {

void ThrowEmptyRef() { throw std::logic_error("used a handle that is empty or whose object was destroyed"); }

}  // namespace engine
