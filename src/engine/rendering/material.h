#pragma once

#include <memory>
#include <string_view>

#include "engine/rendering/material_values.h"
#include "engine/rendering/shader.h"
#include "engine/resources/asset.h"

namespace engine {

// A shader with values for its uniforms. A copy has values of its own. Without a shader it draws nothing.
class Material : public Asset, public MaterialValues {
 public:
  // Starts with the shader's defaults and queue.
  explicit Material(std::shared_ptr<const Shader> shader);

  // A new material of the shader with that name.
  static std::shared_ptr<Material> Of(std::string_view shaderName);

  std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  const Shader* GetShader() const { return shader_.get(); }

  int queue = kOpaqueQueue;

 private:
  std::shared_ptr<const Shader> shader_;
};

}  // namespace engine
