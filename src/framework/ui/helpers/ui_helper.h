#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/rendering/texture.h"

namespace Game::UI {

// Finds the interface's shared pictures. What is missing gives null or an empty atlas, and is looked for again.
struct UIHelper {
  enum class AtlasType { GameMainWindow, Maps, MansChoosed, MansNormal };
  enum class Language { English, Chinese };

  // The sprites of one resource folder.
  using Atlas = std::vector<std::shared_ptr<engine::Sprite>>;

  static const Atlas& GameMainAtlas() { return GetAtlas(AtlasType::GameMainWindow); }
  static const Atlas& MapsAtlas() { return GetAtlas(AtlasType::Maps); }
  static const Atlas& MansChoosedAtlas() { return GetAtlas(AtlasType::MansChoosed); }
  static const Atlas& MansNormalAtlas() { return GetAtlas(AtlasType::MansNormal); }

  static std::shared_ptr<engine::Sprite> GetSprite(std::string_view spriteName, AtlasType tarAtlas);
  static std::shared_ptr<engine::Sprite> GetUnlockBG(std::string_view spriteName);

  // The number that the text's digits and points spell with all else left out; 0 when they spell none.
  static float GetFloat(std::string_view str);

 private:
  static const Atlas& GetAtlas(AtlasType type);
};

}  // namespace Game::UI
