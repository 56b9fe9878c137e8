#include "framework/resources/asset_config.h"

#include "engine/core/text.h"
#include "engine/resources/assets.h"
#include "framework/resources/resource_define.h"

using namespace engine;

namespace Game {

std::optional<std::vector<AssetConfig>> AssetConfigTools::LoadAssetBundleConfig() {
  const auto table = Assets::Load<Blob>(ResourceDefine::Path_ConfigFile_InResources);
  return table ? ParseConfig(table->Bytes()) : std::nullopt;
}

std::optional<std::vector<AssetConfig>> AssetConfigTools::ParseConfig(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::vector<AssetConfig> records;
  for (const std::string& line : Split(ReplaceAll(text, "\r", "\n"), '\n')) {
    std::vector<std::string> pieces = Split(Trim(line), '|');
    std::erase(pieces, "");
    if (pieces.size() >= 2) records.push_back({std::string(Trim(pieces[0])), std::string(Trim(pieces[1]))});
  }
  return records;
}

}  // namespace Game
