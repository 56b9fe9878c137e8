/*
 * Turns shader definitions into resources: a registered definition is kept in a builder, which
 * makes the shared Shader when its name is loaded.
 */
#include "engine/rendering/shader.h"

#include "engine/resources/assets.h"

namespace engine {

void Shader::Register(std::string name, ShaderDefinition definition) {
  Assets::Register(std::move(name),
                   [definition = std::move(definition)] { return std::make_shared<Shader>(definition); });
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) { return Assets::Load<Shader>(name); }

}  // namespace engine
