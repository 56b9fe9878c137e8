#include "app/first_scene.h"

#include "engine/rendering/camera.h"

namespace app {

using namespace engine;

Node FirstScene(const Settings& /*settings*/) {
  return Node("Main", Node("Main Camera").With<Camera>([](Camera& camera) { camera.isMain = true; }));
}

}  // namespace app
