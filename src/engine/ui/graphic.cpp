/*
 * Asks for the object's rectangle when a graphic is created and drops the result.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/scene_object.h"

namespace engine {

void Graphic::OnCreate() { Object().Rectangle(); }

}  // namespace engine
