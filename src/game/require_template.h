#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/resources/template.h"
#include "framework/resources/resource_manager.h"

// A template that the game cannot do without. Throws when there is none at that path.
inline std::shared_ptr<engine::Template> RequireTemplate(std::string_view path) {
  auto found = Game::ResourceManager::Instance().Load<engine::Template>(path);
  if (!found) throw std::logic_error(fmt::format("there is no template \"{}\"", path));
  return found;
}
