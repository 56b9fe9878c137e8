/*
 * Gathers the files of a bake in memory and then swaps them in for the old folder as a whole.
 * Publish writes everything into a sibling folder first, so a write that fails leaves the old
 * folder as it was. Only Put takes the lock, so every Put must have returned before Publish
 * starts.
 */
#include "bake/output.h"

#include <fstream>

#include "bake/bake_error.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// Marks a folder as ours to replace. The build also takes its age for the age of the bake.
constexpr char kMarker[] = ".baked";

void Write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << bytes).flush()) throw BakeError(file, "cannot be written");
}

bool IsReplaceable(const fs::path& folder) {
  return !fs::exists(folder) || (fs::is_directory(folder) && (fs::is_empty(folder) || fs::exists(folder / kMarker)));
}

fs::path Beside(fs::path folder, std::string_view ending) { return folder += ending; }

}  // namespace

void Output::Put(const fs::path& path, std::string bytes) {
  const std::lock_guard lock(mutex_);
  if (!files_.try_emplace(path, std::move(bytes)).second) throw BakeError(path, "two sources make this resource");
}

void Output::Publish(const fs::path& folder) const {
  if (!IsReplaceable(folder)) throw BakeError(folder, "holds files that are not from a bake");
  fs::create_directories(folder);
  // A canonical path has no slash at its end, so the endings make siblings of the folder and not
  // children. It must exist for this.
  const fs::path current = fs::canonical(folder);
  const fs::path staged = Beside(current, ".staged");
  const fs::path retired = Beside(current, ".retired");

  fs::remove_all(staged);
  fs::remove_all(retired);
  for (const auto& [path, bytes] : files_) Write(staged / path, bytes);
  Write(staged / kMarker, "");

  // The old folder has to move aside, as a rename cannot replace a folder that holds files.
  fs::rename(current, retired);
  fs::rename(staged, current);
  fs::remove_all(retired);
}

}  // namespace bake
