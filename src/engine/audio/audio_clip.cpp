/*
 * Reads a WAV file into a clip. The file header is checked first, then the chunks are searched by
 * tag for the format and the samples, in whatever order they lie. Input that is cut short or in
 * another format yields null instead of an exception.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

constexpr std::string_view kFileTag = "RIFF", kFormTag = "WAVE";
constexpr size_t kFormTagOffset = 8, kFileHeaderSize = 12;
constexpr int kPcm = 1, kBitsPerSample = 16, kHighestSampleRate = 192'000;

struct ChunkHeader {
  char tag[4];
  std::uint32_t size;
};

// Its 16 bytes have no padding and match the start of the chunk; a longer chunk's remainder is
// ignored.
struct Format {
  std::uint16_t encoding, channels;
  std::uint32_t sampleRate, bytesPerSecond;
  std::uint16_t bytesPerFrame, bitsPerSample;

  bool IsPlayable() const {
    return encoding == kPcm && bitsPerSample == kBitsPerSample && (channels == 1 || channels == 2) && sampleRate > 0 &&
           sampleRate <= kHighestSampleRate;
  }
};

template <class Record>
std::optional<Record> ReadRecord(std::string_view bytes) {
  if (bytes.size() < sizeof(Record)) return std::nullopt;
  Record record;
  // Copied because the bytes may not be aligned for the record's type.
  std::memcpy(&record, bytes.data(), sizeof record);
  return record;
}

// Empty when there is no such chunk, or only a part of it.
std::string_view FindChunk(std::string_view chunks, std::string_view tag) {
  while (const auto header = ReadRecord<ChunkHeader>(chunks)) {
    chunks.remove_prefix(sizeof *header);
    if (header->size > chunks.size()) break;
    if (std::string_view(header->tag, sizeof header->tag) == tag) return chunks.substr(0, header->size);
    // Chunks are padded to an even length, so one of 5 bytes takes 6. Widening first keeps the
    // largest size from wrapping to 0, and the minimum below allows for a final chunk without its
    // padding.
    const size_t paddedSize = size_t{header->size} + header->size % 2;
    chunks.remove_prefix(std::min(paddedSize, chunks.size()));
  }
  return {};
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view bytes) {
  const bool isWav = bytes.size() >= kFileHeaderSize && bytes.starts_with(kFileTag) &&
                     bytes.substr(kFormTagOffset).starts_with(kFormTag);
  if (!isWav) return nullptr;

  const std::string_view chunks = bytes.substr(kFileHeaderSize);
  const auto format = ReadRecord<Format>(FindChunk(chunks, "fmt "));
  if (!format || !format->IsPlayable()) return nullptr;

  const std::string_view data = FindChunk(chunks, "data");
  // An incomplete last frame is dropped: 10 bytes of stereo give 2 frames, and 8 bytes are copied.
  // IsPlayable has ruled out zero channels.
  const size_t frames = data.size() / sizeof(std::int16_t) / format->channels;
  if (frames == 0) return nullptr;
  std::vector<std::int16_t> samples(frames * format->channels);
  std::memcpy(samples.data(), data.data(), std::span(samples).size_bytes());
  return std::make_shared<AudioClip>(std::move(samples), format->channels, format->sampleRate);
}

}  // namespace engine
