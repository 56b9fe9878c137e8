/*
 * Takes bytes off the front of what is left, so each read starts where the last one ended.
 */
#include "voxel/file/vox_stream.h"

#include <algorithm>

#include "voxel/file/vox_format.h"

namespace VoxelEngine2 {

std::int32_t VoxStream::ReadInt32() {
  const auto bytes = ReadRecords<std::uint8_t>(4);
  // The lowest byte comes first: 44, 1, 0, 0 is 300.
  return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

std::string_view VoxStream::ReadBytes(std::int64_t count) {
  if (count > std::ssize(rest_)) throw VoxError("the file ends too early");
  const std::string_view bytes = rest_.substr(0, count);
  // This also throws for a negative count, before anything is returned.
  Skip(count);
  return bytes;
}

void VoxStream::Skip(std::int64_t count) {
  if (count < 0) throw VoxError("a length is negative");
  rest_.remove_prefix(std::min<std::int64_t>(count, std::ssize(rest_)));
}

}  // namespace VoxelEngine2
