#include "engine/rendering/renderer.h"

#include "engine/rendering/built_in_shaders.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/shapes.h"
#include "engine/resources/assets.h"

namespace engine {

void Renderer::Reset() {
  Environment::Current() = {};
  shaders::RegisterBuiltIn();
  Assets::Register(kDefaultMaterial, [] { return Material::Of(shaders::kStandard); });
}

}  // namespace engine
