#include "engine/rendering/camera.h"
#include "engine/ui/canvas.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"

namespace templates {

using namespace engine;

Node InterfaceRoot() {
  // The camera draws nothing: it only converts between screen points and the positions of interface objects.
  Node camera = Node("UICamera").With<Camera>([](Camera& eye) { eye.SetEnabled(false); });
  Node canvas = Group("Canvas").With<RootCanvas>(
      [](RootCanvas& root) { root.camera = &root.Object().Parent()->Require<Camera>("UICamera"); });
  return Node("UI Root", canvas.With<Raycaster>(), camera);
}

}  // namespace templates
