#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/rendering/texture.h"
#include "engine/scene/component.h"

// The models' thumbnails, each named after its model.
class MapList : public engine::Component {
 public:
  // Of two pictures with one name, the first stays.
  void InitMapList() {
    for (const auto& sprite : sprites) maplist.try_emplace(sprite->Name(), sprite);
  }

  // Set in the scene.
  std::vector<std::shared_ptr<engine::Sprite>> sprites;

  std::map<std::string, std::shared_ptr<engine::Sprite>> maplist;
};
