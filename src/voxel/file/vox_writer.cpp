/*
 * Builds a file as strings from the inside out: a chunk's children are finished first, because its
 * header states their length. The size is written before the voxels, since the parser needs a grid
 * to put them in.
 */
#include "voxel/file/vox_writer.h"

#include <vector>

using namespace engine;

namespace VoxelEngine2 {
namespace {

constexpr int kVersion = 150;

template <class Record>
std::string AsBytes(std::span<const Record> records) {
  // Copies the records as they lie in memory, so they must consist of single bytes.
  return {reinterpret_cast<const char*>(records.data()), records.size_bytes()};
}

}  // namespace

std::string WriteVox(const VoxelGrid& grid, const Palette& palette) {
  const Vec3i size = grid.Size();
  std::vector<FileVoxel> voxels;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      for (int z = 0; z < size.z; ++z) {
        if (const auto colorIndex = grid.ColorIndexAt({x, y, z})) {
          // Up is y in the grid but z in the file, so cell (1, 2, 3) is written as (1, 3, 2).
          // Coordinates have to fit in a byte, and colour index 0 becomes 1.
          voxels.push_back({std::uint8_t(x), std::uint8_t(z), std::uint8_t(y), std::uint8_t(*colorIndex + 1)});
        }
      }
    }
  }
  return VoxFile(SizeChunk({size.x, size.z, size.y}) + VoxelsChunk(voxels) + ColorsChunk(palette));
}

std::string VoxFile(std::string_view chunks) { return "VOX " + VoxIntegers({kVersion}) + VoxChunk("MAIN", {}, chunks); }

std::string VoxChunk(std::string_view id, std::string_view content, std::string_view children) {
  return (std::string(id) + VoxIntegers({int(content.size()), int(children.size())})).append(content).append(children);
}

std::string VoxIntegers(std::initializer_list<std::int32_t> values) {
  std::string bytes;
  for (const std::int32_t value : values) {
    // Lowest byte first, so 300 becomes 44, 1, 0, 0.
    for (const int shift : {0, 8, 16, 24}) bytes.push_back(char(value >> shift));
  }
  return bytes;
}

std::string SizeChunk(Vec3i fileSize) { return VoxChunk("SIZE", VoxIntegers({fileSize.x, fileSize.y, fileSize.z})); }

std::string VoxelsChunk(std::span<const FileVoxel> voxels) {
  return VoxChunk("XYZI", VoxIntegers({int(voxels.size())}) + AsBytes(voxels));
}

std::string ColorsChunk(const Palette& palette) {
  std::vector<VoxelPattle> colors;
  for (const Color color : palette) colors.push_back(VoxelPattle::From(color));
  return VoxChunk("RGBA", AsBytes<VoxelPattle>(colors));
}

}  // namespace VoxelEngine2
