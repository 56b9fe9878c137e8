#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace VoxelEngine2 {

// A place in the bytes of a ".vox" file, which must outlive it and all that it returns.
// Reading past the end, and any negative length, throws a VoxError.
class VoxStream {
 public:
  explicit VoxStream(std::string_view bytes) : rest_(bytes) {}

  std::int32_t ReadInt32();
  std::string_view ReadBytes(std::int64_t count);

  // Records that consist of single bytes, in place.
  template <class Record>
    requires(alignof(Record) == 1)
  std::span<const Record> ReadRecords(int count) {
    const std::string_view bytes = ReadBytes(count * std::int64_t{sizeof(Record)});
    return {reinterpret_cast<const Record*>(bytes.data()), size_t(count)};
  }

  // Stops quietly at the end of the bytes.
  void Skip(std::int64_t count);

 private:
  std::string_view rest_;
};

}  // namespace VoxelEngine2
