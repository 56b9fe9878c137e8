/*
 * Builds a .vox file in memory as nested chunks, with the size, the voxels and the palette as
 * children of MAIN.
 */
#include "bake/sculpt/vox_writer.h"

#include <string_view>

namespace bake {

using namespace engine;

namespace {

constexpr int kVersion = 150;
constexpr size_t kPaletteEntries = 256;
constexpr size_t kEntryBytes = 4;  // of a voxel, and of a colour

// Lowest byte first, so 258 becomes 2, 1, 0, 0.
std::string Int32(size_t value) { return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)}; }

std::string Chunk(std::string_view id, const std::string& content, const std::string& children = "") {
  // Content and children are counted separately, and neither size includes the chunk's header.
  return std::string(id) + Int32(content.size()) + Int32(children.size()) + content + children;
}

}  // namespace

// The file's z axis points up, so y and z change places.
std::string WriteVox(const Clay& clay, const CellBox& cells, std::span<const Color8> colors) {
  std::string voxels;
  cells.ForEach([&](Vec3i cell) {
    const Vec3i at = cell - cells.low;
    // Positions are single bytes, so a side can have at most 256 cells. Colour 0 is empty and is
    // not written.
    if (const ColorId color = clay.ColorAt(cell)) voxels += {char(at.x), char(at.z), char(at.y), char(color)};
  });

  std::string palette;
  for (const Color8 color : colors) palette += {char(color.r), char(color.g), char(color.b), char(color.a)};
  // Fills the unused entries with zero bytes.
  palette.resize(kPaletteEntries * kEntryBytes);

  const Vec3i size = cells.Size();
  const std::string children = Chunk("SIZE", Int32(size.x) + Int32(size.z) + Int32(size.y)) +
                               Chunk("XYZI", Int32(voxels.size() / kEntryBytes) + voxels) + Chunk("RGBA", palette);
  return "VOX " + Int32(kVersion) + Chunk("MAIN", "", children);
}

}  // namespace bake
