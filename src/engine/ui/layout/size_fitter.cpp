#include "engine/ui/layout/size_fitter.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace engine {

void SizeFitter::Arrange() {
  const Graphic* graphic = Object().Get<Graphic>();
  if (!graphic) return;
  // The width first, since a wrapping text's height follows from it.
  AnchoredRect& rectangle = Object().Rectangle();
  if (fitsWidth) rectangle.SetSize({graphic->PreferredSize().x + 2 * padding.x, rectangle.Size().y});
  if (fitsHeight) rectangle.SetSize({rectangle.Size().x, graphic->PreferredSize().y + 2 * padding.y});
}

}  // namespace engine
