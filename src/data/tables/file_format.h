#pragma once

// The table file: a header (magic text, version, build identifier, MD5 digest of the rest), then tagged fields.
// Numbers are little-endian; a text or a record is a 32-bit byte count and that many bytes.

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

static_assert(std::endian::native == std::endian::little, "numbers are copied to and from the file as they are");

inline constexpr std::string_view kFileMagic = "TT";

enum class FieldType { None, Int32, Int64, UInt32, UInt64, Float, String, Bool, Enum, Struct };

// What stands before a field's value: its type and its number within its record.
constexpr std::int32_t Tag(FieldType type, int number) { return static_cast<std::int32_t>(type) << 16 | number; }

constexpr FieldType TypeOf(const int&) { return FieldType::Int32; }
constexpr FieldType TypeOf(const float&) { return FieldType::Float; }
constexpr FieldType TypeOf(const std::string&) { return FieldType::String; }

// A table is a field that comes once for each row, laid out like a Struct but with a type of its own.
template <class Row>
constexpr FieldType TypeOf(const std::vector<Row>&) {
  return static_cast<FieldType>(10);
}

}  // namespace quillet
