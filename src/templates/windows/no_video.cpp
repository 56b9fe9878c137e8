/*
 * Puts the no-video card into a window of its own, with the names for its buttons.
 */
#include "templates/theme/dialogs.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"

namespace templates {

using namespace engine;

Node NoVideoWindow() { return Settling(Window("Panel_noad")).Add(NoVideoCard("watch", "close")); }

}  // namespace templates
