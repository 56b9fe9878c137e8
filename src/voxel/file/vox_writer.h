#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "voxel/file/vox_format.h"
#include "voxel/grid/palette.h"
#include "voxel/grid/voxel_grid.h"

namespace VoxelEngine2 {

// The ".vox" file that VoxelParse reads as this grid and this palette.
std::string WriteVox(const VoxelGrid& grid, const Palette& palette);

// The pieces of a file.
std::string VoxFile(std::string_view chunks);
std::string VoxChunk(std::string_view id, std::string_view content, std::string_view children = {});
std::string VoxIntegers(std::initializer_list<std::int32_t> values);
std::string SizeChunk(engine::Vec3i fileSize);
std::string VoxelsChunk(std::span<const FileVoxel> voxels);
std::string ColorsChunk(const Palette& palette);

}  // namespace VoxelEngine2
