#include "host/system/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace host {

DataFolder::DataFolder(const std::filesystem::path& path) : path_(std::filesystem::absolute(path)) {
  std::error_code failure;
  std::filesystem::create_directories(path_, failure);
  // Locking the folder itself needs no file in it. A browser that the game starts must not inherit the lock.
  descriptor_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) {
    throw std::system_error(failure ? failure : std::error_code(errno, std::generic_category()),
                            fmt::format("cannot use the data folder {}", path_.string()));
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(descriptor_);
    throw std::runtime_error(fmt::format("the game is running already on the data folder {}", path_.string()));
  }
}

DataFolder::~DataFolder() { close(descriptor_); }

}  // namespace host
