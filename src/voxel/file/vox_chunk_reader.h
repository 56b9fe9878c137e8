#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string_view>

#include "engine/core/math.h"
#include "voxel/file/vox_format.h"
#include "voxel/file/vox_stream.h"
#include "voxel/grid/palette.h"

namespace VoxelEngine2 {

// Walks the chunks of a ".vox" file. It keeps the palette; a subclass decides what becomes of sizes and voxels.
// Every read throws a VoxError on bytes that it cannot make sense of, and what earlier chunks set then stays.
class VoxChunkReader {
 public:
  virtual ~VoxChunkReader() = default;

  // The colours of the last "RGBA" chunk, which may belong to an earlier file. Blank until there was one.
  const Palette& Colors() const { return custom_palette; }
  bool HasColors() const { return hasColors_; }

  // Each starts just after the chunk's id and returns how many bytes the chunk says it has from there.
  // The content is read by its structure, whatever size the chunk states.
  std::int64_t ReadSIZE_CHUNK(VoxStream& stream);
  std::int64_t ReadXYZI_CHUNK(VoxStream& stream);
  std::int64_t ReadRGBA_CHUNK(VoxStream& stream);
  std::int64_t ReadPack_CHUNK(VoxStream& stream);
  std::int64_t ReadnTRN_CHUNK(VoxStream& stream);
  std::int64_t ReadnGRP_CHUNK(VoxStream& stream);
  std::int64_t ReadnSHP_CHUNK(VoxStream& stream);
  std::int64_t ReadMATL_CHUNK(VoxStream& stream);
  std::int64_t ReadLAYR_CHUNK(VoxStream& stream);

  static std::string_view ReadSTRING_TYPE(VoxStream& stream);
  static std::map<std::string_view, std::string_view> ReadDICT_TYPE(VoxStream& stream);
  static std::string_view ReadROTATION_TYPE(VoxStream& stream);

 protected:
  // Reads the header, whose magic and version may be anything, and every child of the main chunk.
  void WalkFile(std::string_view bytes);

  // Before a chunk is read.
  virtual void OnChunk(std::string_view /*id*/) {}

  // Along the file's axes, each from 0 to kMaxModelSize.
  virtual void OnSize(engine::Vec3i /*fileSize*/) {}

  // The voxels lie in the bytes being read.
  virtual void OnVoxels(std::span<const FileVoxel> voxels) = 0;

  // After the palette has changed.
  virtual void OnColors() {}

 private:
  std::int64_t ReadChunk(std::string_view id, VoxStream& stream);

  Palette custom_palette = kBlankPalette;
  bool hasColors_ = false;
};

}  // namespace VoxelEngine2
