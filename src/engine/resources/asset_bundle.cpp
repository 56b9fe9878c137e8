/*
 * Reads, writes and searches bundles. LoadAsync turns an address into a path, has the worker
 * thread read and unpack the file, and hands the bundle over on the main thread. The bundle keeps
 * its files as raw bytes, and LoadAny decodes one anew at each call, by its extension. A manifest
 * is decoded in the same way and follows the needs between bundles.
 */
#include "engine/resources/asset_bundle.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/device/platform.h"
#include "engine/resources/asset_formats.h"
#include "engine/tasks/threads.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kPackageScheme = "jar:file://";
constexpr std::string_view kInsidePackage = "!/assets/";
constexpr std::string_view kManifestExtension = ".manifest";

fs::path FileAt(std::string_view address) {
  if (address.starts_with(kFileScheme)) return address.substr(kFileScheme.size());
  const size_t inside = address.rfind(kInsidePackage);
  if (!address.starts_with(kPackageScheme) || inside == address.npos) return {};
  return AssetBundle::StreamingFolder() / address.substr(inside + kInsidePackage.size());
}

std::shared_ptr<AssetBundle> ReadBundle(const fs::path& file) {
  // A file that cannot be read counts as empty bytes. These, like malformed ones, give a discarded
  // value instead of an exception, and that is no object.
  const json packed = json::from_msgpack(ReadFile(file).value_or(""), /*strict=*/true, /*allow_exceptions=*/false);
  if (!packed.is_object()) return nullptr;
  AssetBundle::Files files;
  for (const auto& [name, bytes] : packed.items()) {
    if (!bytes.is_binary()) return nullptr;
    files[name].assign(bytes.get_binary().begin(), bytes.get_binary().end());
  }
  auto bundle = std::make_shared<AssetBundle>(std::move(files));
  bundle->SetName(file.filename());
  return bundle;
}

std::shared_ptr<Asset> DecodeManifest(std::string_view text) {
  try {
    return std::make_shared<BundleManifest>(json::parse(text).get<BundleManifest::Dependencies>());
  } catch (const json::exception&) {
    return nullptr;
  }
}

std::shared_ptr<Asset> Decode(std::string_view extension, const std::string& bytes) {
  if (extension == kManifestExtension) return DecodeManifest(bytes);
  const auto format = std::ranges::find(AssetFormats(), extension, &AssetFormat::extension);
  return format != AssetFormats().end() ? format->decode(bytes) : nullptr;
}

}  // namespace

fs::path AssetBundle::PackagePath() { return Platform::Current().resources; }

fs::path AssetBundle::StreamingFolder() { return PackagePath() / "Raw"; }

std::shared_ptr<const AssetRequest> AssetBundle::LoadAsync(std::string_view address) {
  const auto request = std::make_shared<AssetRequest>();
  // The address is resolved here, before the worker starts, so its text need not outlive the call.
  // The request is written on the main thread only.
  Worker::Run([request, file = FileAt(address)] {
    MainThread::Post([request, bundle = ReadBundle(file)] { *request = {true, bundle}; });
  });
  return request;
}

std::string AssetBundle::Pack(const Files& files) {
  json packed = json::object();
  for (const auto& [name, bytes] : files) packed[name] = json::binary({bytes.begin(), bytes.end()});
  std::string file;
  json::to_msgpack(packed, file);
  return file;
}

std::shared_ptr<Asset> AssetBundle::LoadAny(std::string_view name) const {
  for (const auto& [fileName, bytes] : files_) {
    const fs::path file = fileName;
    // The first match in name order ends the search, even if it cannot be decoded: "ui" finds
    // "ui.json" before "ui.png".
    if (fileName != name && file.stem() != name) continue;
    std::shared_ptr<Asset> asset = Decode(file.extension().native(), bytes);
    if (asset) asset->SetName(file.stem());
    return asset;
  }
  return nullptr;
}

std::vector<std::string> BundleManifest::BundleNames() const {
  std::vector<std::string> names;
  for (const auto& [name, needs] : direct_) names.push_back(name);
  return names;
}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundleName) const {
  std::vector<std::string> reached{std::string(bundleName)};
  // The list is both result and queue, so it is walked by index, which stays good while it grows.
  // If a needs b and c, and b needs d and a, it becomes a, b, c, d. Names already reached are not
  // added again, so circles end.
  for (size_t next = 0; next < reached.size(); ++next) {
    const auto entry = direct_.find(reached[next]);
    if (entry == direct_.end()) continue;
    for (const std::string& needed : entry->second) {
      if (std::ranges::count(reached, needed) == 0) reached.push_back(needed);
    }
  }
  return {reached.begin() + 1, reached.end()};
}

}  // namespace engine
