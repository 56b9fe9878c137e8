/*
 * Finds resources by path, makes them and keeps them. A path leads first to an asset already
 * loaded, then to a registered builder, then to a file, whose extension is found by trying the
 * known formats in turn. The worker thread only reads and decodes files, and touches neither of
 * the two maps.
 */
#include "engine/resources/assets.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/device/platform.h"
#include "engine/resources/asset_formats.h"
#include "engine/tasks/threads.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::map<std::string, Assets::Builder, std::less<>> builders;
std::map<std::string, std::shared_ptr<Asset>, std::less<>> loaded;

// An absolute path would replace the root when joined to it, and a zero byte would cut the name
// short for the system. Only a whole part counts as "..": "a..b" passes, "a/../b" does not.
bool StaysInside(std::string_view path) {
  return !path.starts_with('/') && path.find('\0') == path.npos && std::ranges::count(Split(path, '/'), "..") == 0;
}

std::shared_ptr<Asset> Named(std::shared_ptr<Asset> asset, std::string_view path) {
  if (asset) asset->SetName(std::string(path.substr(path.rfind('/') + 1)));
  return asset;
}

std::shared_ptr<Asset> ReadResource(const fs::path& root, std::string_view path) {
  if (root.empty() || !StaysInside(path)) return nullptr;
  for (const AssetFormat& format : AssetFormats()) {
    if (std::optional<std::string> bytes = ReadFile(root / std::string(path).append(format.extension))) {
      return Named(format.decode(std::move(*bytes)), path);
    }
  }
  return nullptr;
}

}  // namespace

void Assets::Register(std::string path, Builder builder) {
  // Otherwise the next load would still give what the earlier builder or file made.
  loaded.erase(path);
  builders[std::move(path)] = std::move(builder);
}

std::shared_ptr<Asset> Assets::LoadAny(std::string_view path) {
  if (const auto known = loaded.find(path); known != loaded.end() && Exists(known->second)) return known->second;
  const auto builder = builders.find(path);
  std::shared_ptr<Asset> asset =
      builder != builders.end() ? Named(builder->second(), path) : ReadResource(Platform::Current().resources, path);
  // A failure is not kept, so the next load tries again.
  if (asset) loaded[std::string(path)] = asset;
  return asset;
}

std::shared_ptr<const AssetRequest> Assets::LoadAsync(std::string path) {
  const auto request = std::make_shared<AssetRequest>();
  if (builders.contains(path) || loaded.contains(path)) {
    // Posted even when the asset is at hand, so that the request ends later like any other.
    // Builders stay off the worker thread.
    MainThread::Post([request, path] {
      request->isDone = true;
      request->asset = LoadAny(path);
    });
  } else {
    Worker::Run([request, path, root = Platform::Current().resources] {
      MainThread::Post([request, asset = ReadResource(root, path)] { *request = {true, asset}; });
    });
  }
  return request;
}

std::vector<std::string> Assets::List(std::string_view folder) {
  std::string prefix(folder);
  // With the slash, "Sounds" does not match "SoundsOld/a".
  if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';

  // A path with both a builder and a file, or with files of several formats, is listed once.
  std::set<std::string> paths;
  for (const auto& [path, builder] : builders) {
    if (path.starts_with(prefix)) paths.insert(path);
  }
  const fs::path& root = Platform::Current().resources;
  if (!root.empty() && StaysInside(prefix)) {
    // With an error code a missing folder gives an empty walk instead of an exception.
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / prefix, noFolder)) {
      if (std::ranges::count(AssetFormats(), entry.path().extension().native(), &AssetFormat::extension) == 0) continue;
      paths.insert(entry.path().lexically_relative(root).replace_extension());
    }
  }
  return {paths.begin(), paths.end()};
}

void Assets::Reset() {
  loaded.clear();
  builders.clear();
}

}  // namespace engine
