/*
 * Builds materials as copies of their shader's default values and queue.
 */
#include "engine/rendering/material.h"

#include "engine/core/log.h"

namespace engine {

Material::Material(std::shared_ptr<const Shader> shader) : shader_(std::move(shader)) {
  if (!shader_) return;
  MaterialValues::operator=(shader_->Definition().defaults);
  queue = shader_->Definition().queue;
}

std::shared_ptr<Material> Material::Of(std::string_view shaderName) {
  std::shared_ptr<Shader> shader = Shader::Find(shaderName);
  if (!shader) Log::Error("There is no shader \"{}\"", shaderName);
  // An unknown name still gives a material, without a shader, so the result is never null.
  return std::make_shared<Material>(std::move(shader));
}

}  // namespace engine
