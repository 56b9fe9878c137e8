/*
 * Holds the one environment that all callers share, made on first use.
 */
#include "engine/rendering/environment.h"

namespace engine {

Environment& Environment::Current() {
  static Environment environment;
  return environment;
}

}  // namespace engine
