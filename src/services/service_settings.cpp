/*
 * Hands every caller the same settings object, created on first use.
 */
#include "services/service_settings.h"

namespace services {

ServiceSettings& Settings() {
  static ServiceSettings settings;
  return settings;
}

}  // namespace services
