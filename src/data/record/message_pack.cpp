/*
 * Packs JSON values as MessagePack and wraps larger ones in an LZ4 extension value. Writing
 * encodes, compresses, then encodes the wrapper; reading decodes the wrapper, decompresses, and
 * decodes again. Each decode first runs a depth check over the bytes, and broken bytes end as a
 * null value rather than an exception.
 */
#include "data/record/message_pack.h"

#include <lz4.h>

#include <cstdint>
#include <span>
#include <vector>

namespace record {
namespace {

// A compressed value is an extension of this type: the plain size as a MessagePack int32, then one LZ4 block.
constexpr std::uint8_t kCompressedType = 99;
constexpr std::uint8_t kInt32Marker = 0xd2;
constexpr std::size_t kSizeBytes = 5;
constexpr std::size_t kSmallestCompressed = 64;
// An LZ4 block cannot grow by more than about this factor, so a larger claimed size is refused
// before memory is set aside for it.
constexpr std::size_t kBestLz4Ratio = 255;
constexpr int kDeepestNesting = 64;

// Accepts any value that is not nested too deeply. The MessagePack parser recurses, so depth costs it stack.
class DepthCheck : public ReadJson::json_sax_t {
 public:
  // False ends the parse: 64 nested containers pass and the 65th does not.
  bool start_object(std::size_t) override { return ++depth_ <= kDeepestNesting; }
  bool start_array(std::size_t) override { return ++depth_ <= kDeepestNesting; }
  bool end_object() override { return --depth_ >= 0; }
  bool end_array() override { return --depth_ >= 0; }
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool key(string_t&) override { return true; }
  bool parse_error(std::size_t, const std::string&, const ReadJson::exception&) override { return false; }

 private:
  int depth_ = 0;
};

std::string Encode(const WrittenJson& json) {
  std::string bytes;
  WrittenJson::to_msgpack(json, bytes);
  return bytes;
}

ReadJson Decode(std::string_view bytes) {
  DepthCheck check;
  // This pass builds no values, so the parser below only sees bytes whose depth is known to be
  // within the limit.
  if (!ReadJson::sax_parse(bytes, &check, ReadJson::input_format_t::msgpack)) return {};
  return ReadJson::from_msgpack(bytes, /*strict=*/true, /*allow_exceptions=*/false);
}

std::vector<std::uint8_t> Compress(std::string_view plain) {
  const int size = static_cast<int>(plain.size());
  const int room = LZ4_compressBound(size);
  std::vector<std::uint8_t> packed{kInt32Marker};
  // Highest byte first, as MessagePack stores integers: a size of 300 gives 00 00 01 2c.
  for (int shift = 24; shift >= 0; shift -= 8) packed.push_back(static_cast<std::uint8_t>(size >> shift));
  packed.resize(kSizeBytes + room);
  const int used = LZ4_compress_default(plain.data(), reinterpret_cast<char*>(packed.data() + kSizeBytes), size, room);
  // The room was for the worst case; this drops what the compressor left unused.
  packed.resize(kSizeBytes + used);
  return packed;
}

// Empty when the block is broken.
std::string Decompress(std::span<const std::uint8_t> packed) {
  if (packed.size() <= kSizeBytes || packed[0] != kInt32Marker) return {};
  std::size_t size = 0;
  for (const std::uint8_t byte : packed.subspan(1, kSizeBytes - 1)) size = size << 8 | byte;
  const auto block = packed.subspan(kSizeBytes);
  if (size > block.size() * kBestLz4Ratio || size > LZ4_MAX_INPUT_SIZE) return {};

  std::string plain(size, '\0');
  const int made = LZ4_decompress_safe(reinterpret_cast<const char*>(block.data()), plain.data(),
                                       static_cast<int>(block.size()), static_cast<int>(size));
  // `made` is negative for a broken block, and cmp_equal compares it with the unsigned size
  // without turning it into a large number.
  return std::cmp_equal(made, size) ? plain : std::string();
}

}  // namespace

std::string ToMessagePack(const WrittenJson& json) {
  const std::string plain = Encode(json);
  return plain.size() < kSmallestCompressed ? plain : Encode(WrittenJson::binary(Compress(plain), kCompressedType));
}

ReadJson FromMessagePack(std::string_view bytes) {
  ReadJson json = Decode(bytes);
  // A failed Decompress gives empty bytes, which Decode turns into null.
  if (json.is_binary() && json.get_binary().subtype() == kCompressedType) return Decode(Decompress(json.get_binary()));
  return json;
}

}  // namespace record
