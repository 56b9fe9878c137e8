#include "support/altered_resources.h"

#include "support/child_process.h"

namespace fs = std::filesystem;

AlteredResources::AlteredResources() {
  const fs::path baked = Built("resources");
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(baked)) {
    const fs::path twin = folder_ / entry.path().lexically_relative(baked);
    if (entry.is_directory()) {
      fs::create_directory(twin);
    } else {
      fs::create_symlink(entry, twin);
    }
  }
}

void AlteredResources::Replace(const fs::path& file, std::optional<std::string_view> bytes) const {
  // First, or the bytes would go through the link into the baked file.
  fs::remove(folder_ / file);
  if (bytes) folder_.Write(file, *bytes);
}
