/*
 * Walks a file's chunks in order and picks a reader by each chunk's id. A known chunk goes through
 * ReadKnownChunk, which takes the two sizes, lets the reader take the content and skips the
 * children. Sizes, voxels and news of the palette go to the subclass through the On methods; much
 * of the rest is read only to bring the stream to the next chunk. The readers share one stream
 * that only moves forward, so each must take the fields in the file's order.
 */
#include "voxel/file/vox_chunk_reader.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

using namespace engine;

namespace VoxelEngine2 {
namespace {

constexpr int kIdBytes = 4;
constexpr int kSizeFieldBytes = 8;
constexpr int kRotationBytes = 6;

struct ChunkSizes {
  // Members are initialised in the order of their declaration, so content has to stay declared
  // before children, as in the file.
  explicit ChunkSizes(VoxStream& stream) : content(stream.ReadInt32()), children(stream.ReadInt32()) {}

  // The id is not included: 12 bytes of content and no children give 20.
  std::int64_t Total() const { return kSizeFieldBytes + content + children; }

  // 64 bits, so that the sum of two 32-bit sizes cannot overflow.
  std::int64_t content;
  std::int64_t children;
};

// The frame of every known chunk: its two sizes, its content, and children that nobody looks at.
std::int64_t ReadKnownChunk(VoxStream& stream, auto readContent) {
  const ChunkSizes sizes(stream);
  readContent();
  if (sizes.children > 0) stream.Skip(sizes.children);
  return sizes.Total();
}

std::int64_t SkipUnknownChunk(std::string_view id, VoxStream& stream) {
  Log::Info("遇到未知的chunk类型:{}", id);
  const ChunkSizes sizes(stream);
  stream.Skip(sizes.content + sizes.children);
  return sizes.Total();
}

// A count and that many entries. Every entry takes bytes, so a false count runs into the end of the file.
void ReadList(VoxStream& stream, auto readEntry) {
  // A count of zero or less reads no entries.
  for (int left = stream.ReadInt32(); left > 0; --left) readEntry();
}

// The id and the attributes with which nodes, their models, materials and layers begin.
void DropIdAndAttributes(VoxStream& stream) {
  stream.ReadInt32();
  VoxChunkReader::ReadDICT_TYPE(stream);
}

}  // namespace

void VoxChunkReader::WalkFile(std::string_view bytes) {
  VoxStream stream(bytes);
  for (char letter : stream.ReadBytes(kIdBytes)) Log::Info("voxelName is {0}", letter);
  Log::Info("versionNum is{0}", stream.ReadInt32());
  stream.ReadBytes(kIdBytes);
  const ChunkSizes main(stream);
  stream.Skip(main.content);

  // Counts the sizes that the chunks state, not the bytes taken: a "SIZE" chunk with 12 bytes of
  // content and no children adds 4 + 8 + 12 = 24. Each turn reads an id, so sizes that never add
  // up end in a VoxError once the bytes run out.
  for (std::int64_t consumed = 0; consumed < main.children;) {
    const std::string_view id = stream.ReadBytes(kIdBytes);
    OnChunk(id);
    consumed += kIdBytes + ReadChunk(id, stream);
  }
}

std::int64_t VoxChunkReader::ReadChunk(std::string_view id, VoxStream& stream) {
  using Self = VoxChunkReader;
  static constexpr std::pair<std::string_view, std::int64_t (Self::*)(VoxStream&)> kReaders[] = {
      {"SIZE", &Self::ReadSIZE_CHUNK}, {"XYZI", &Self::ReadXYZI_CHUNK}, {"RGBA", &Self::ReadRGBA_CHUNK},
      {"PACK", &Self::ReadPack_CHUNK}, {"nTRN", &Self::ReadnTRN_CHUNK}, {"nGRP", &Self::ReadnGRP_CHUNK},
      {"nSHP", &Self::ReadnSHP_CHUNK}, {"MATL", &Self::ReadMATL_CHUNK}, {"LAYR", &Self::ReadLAYR_CHUNK},
  };
  for (const auto& [knownId, read] : kReaders) {
    if (id == knownId) return (this->*read)(stream);
  }
  return SkipUnknownChunk(id, stream);
}

std::int64_t VoxChunkReader::ReadSIZE_CHUNK(VoxStream& stream) {
  return ReadKnownChunk(stream, [&] {
    const Vec3i size{stream.ReadInt32(), stream.ReadInt32(), stream.ReadInt32()};
    // Clamping changes any axis that is out of range, so 257 or -1 makes the two differ.
    if (size != glm::clamp(size, 0, kMaxModelSize)) {
      throw VoxError(fmt::format("the size {} x {} x {} is not within 0 to {}", size.x, size.y, size.z, kMaxModelSize));
    }
    OnSize(size);
  });
}

std::int64_t VoxChunkReader::ReadXYZI_CHUNK(VoxStream& stream) {
  // A negative count is taken as 0.
  return ReadKnownChunk(stream, [&] { OnVoxels(stream.ReadRecords<FileVoxel>(std::max(stream.ReadInt32(), 0))); });
}

std::int64_t VoxChunkReader::ReadRGBA_CHUNK(VoxStream& stream) {
  Log::Info("解析自定义调色板-------------------------------------------------------------");
  return ReadKnownChunk(stream, [&] {
    // The entries are read as a whole before the copy starts, so a file that ends too early leaves
    // the old palette as it was.
    std::ranges::copy(stream.ReadRecords<VoxelPattle>(custom_palette.size()), custom_palette.begin());
    hasColors_ = true;
    OnColors();
  });
}

std::int64_t VoxChunkReader::ReadPack_CHUNK(VoxStream& stream) {
  return ReadKnownChunk(stream, [&] {
    // The number is only logged; it does not limit how many chunks are read.
    const int NumOfSizeAndXyziChunks = stream.ReadInt32();
    Log::Info("NUMBER OF SIZE AND XYXI CHUNK IS {0}", NumOfSizeAndXyziChunks);
  });
}

std::int64_t VoxChunkReader::ReadnTRN_CHUNK(VoxStream& stream) {
  return ReadKnownChunk(stream, [&] {
    DropIdAndAttributes(stream);
    stream.ReadInt32();  // Child node.
    stream.ReadInt32();  // Reserved.
    stream.ReadInt32();  // Layer.
    ReadList(stream, [&] { ReadDICT_TYPE(stream); });
  });
}

std::int64_t VoxChunkReader::ReadnGRP_CHUNK(VoxStream& stream) {
  return ReadKnownChunk(stream, [&] {
    DropIdAndAttributes(stream);
    ReadList(stream, [&] { stream.ReadInt32(); });
  });
}

std::int64_t VoxChunkReader::ReadnSHP_CHUNK(VoxStream& stream) {
  return ReadKnownChunk(stream, [&] {
    DropIdAndAttributes(stream);
    ReadList(stream, [&] { DropIdAndAttributes(stream); });
  });
}

std::int64_t VoxChunkReader::ReadMATL_CHUNK(VoxStream& stream) {
  return ReadKnownChunk(stream, [&] { DropIdAndAttributes(stream); });
}

std::int64_t VoxChunkReader::ReadLAYR_CHUNK(VoxStream& stream) {
  return ReadKnownChunk(stream, [&] {
    DropIdAndAttributes(stream);
    stream.ReadInt32();  // Reserved.
  });
}

std::string_view VoxChunkReader::ReadSTRING_TYPE(VoxStream& stream) { return stream.ReadBytes(stream.ReadInt32()); }

std::map<std::string_view, std::string_view> VoxChunkReader::ReadDICT_TYPE(VoxStream& stream) {
  std::map<std::string_view, std::string_view> pairs;
  ReadList(stream, [&] {
    // Read in a statement of its own: as arguments of one call, key and value could be read in
    // either order.
    const std::string_view key = ReadSTRING_TYPE(stream);
    if (!pairs.emplace(key, ReadSTRING_TYPE(stream)).second) throw VoxError("a dictionary repeats a key");
  });
  return pairs;
}

std::string_view VoxChunkReader::ReadROTATION_TYPE(VoxStream& stream) { return stream.ReadBytes(kRotationBytes); }

}  // namespace VoxelEngine2
