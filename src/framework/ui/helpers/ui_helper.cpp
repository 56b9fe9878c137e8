/*
 * Loads sprites from resource folders and keeps each atlas in a map for later calls, so that
 * GetSprite searches by name in memory. GetUnlockBG bypasses that map and asks the assets for a
 * single sprite by path.
 */
#include "framework/ui/helpers/ui_helper.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/resources/assets.h"

using namespace engine;

namespace Game::UI {
namespace {

const std::map<UIHelper::AtlasType, std::string_view> kAtlasFolders = {
    {UIHelper::AtlasType::GameMainWindow, "UIPrefabs/Atlas/GameMainWindowAtlas"},
    {UIHelper::AtlasType::Maps, "UIPrefabs/Atlas/Maps"},
    {UIHelper::AtlasType::MansChoosed, "UIPrefabs/Atlas/MansChoosed"},
    {UIHelper::AtlasType::MansNormal, "UIPrefabs/Atlas/MansNormal"},
};

}  // namespace

const UIHelper::Atlas& UIHelper::GetAtlas(AtlasType type) {
  static std::map<AtlasType, Atlas> atlases;
  // Map entries stay in place when others are added, so the returned reference remains valid. An
  // empty entry stands for "not loaded yet".
  Atlas& atlas = atlases[type];
  if (atlas.empty() && kAtlasFolders.contains(type)) atlas = Assets::LoadAll<Sprite>(kAtlasFolders.at(type));
  return atlas;
}

std::shared_ptr<Sprite> UIHelper::GetSprite(std::string_view spriteName, AtlasType tarAtlas) {
  const Atlas& atlas = GetAtlas(tarAtlas);
  const auto sprite = std::ranges::find(atlas, spriteName, &Sprite::Name);
  return sprite != atlas.end() ? *sprite : nullptr;
}

std::shared_ptr<Sprite> UIHelper::GetUnlockBG(std::string_view spriteName) {
  return Assets::Load<Sprite>(std::string("UIUnlockBG/").append(spriteName));
}

float UIHelper::GetFloat(std::string_view str) {
  std::string number(str);
  // A minus sign is dropped too, and separate groups of digits run together: "-1.5m" gives 1.5 and
  // "12/3" gives 123.
  std::erase_if(number, [](char c) { return c != '.' && (c < '0' || c > '9'); });
  const std::optional<float> value = ParseNumber<float>(number);
  if (value) Log::Info("{}", *value);
  return value.value_or(0);
}

}  // namespace Game::UI
