#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quillet {

// The result of the header check: the first test that failed.
enum class FileState { OK, InvalidTag, InvalidVersion, InvalidType, InvalidData };

// What a read raises when it would leave its record or the file.
class OutOfBound : public std::runtime_error {
 public:
  OutOfBound() : std::runtime_error("Out of struct bound") {}
};

// Bytes that someone else owns, and how far they have been read.
struct ByteStream {
  std::string_view bytes;
  std::int64_t position = 0;
};

class DataReader;

// Fills one record from its tagged fields.
template <class T>
using DeserializeHandler = void (*)(T&, DataReader&);

// Reads the values of a table file, never past its bound. A record's reader moves the same stream as its parent.
class DataReader {
 public:
  static constexpr std::int32_t CombineFileVersion = 4;
  static constexpr std::int32_t kNoTag = -1;

  explicit DataReader(ByteStream& stream);
  // A bound is a position in the stream. One that lies before the position or past the end raises OutOfBound.
  DataReader(ByteStream& stream, std::int64_t bound);
  DataReader(const DataReader& parent, std::int64_t bound);

  // Whether a backslash and an "n" in a text are read as a line feed.
  bool ConvertNewLine = false;

  bool IsDataEnough(std::int32_t size) const;
  // Raises OutOfBound unless `size` bytes remain. It reads nothing.
  void ConsumeData(std::int32_t size) const;

  // Leaves the position at the body. Without `expectBuildID` any build will do.
  FileState ReadHeader(std::optional<std::string_view> expectBuildID = std::nullopt);

  // kNoTag at the end of the record.
  std::int32_t ReadTag();

  std::int32_t ReadInt32() { return ReadNumber<std::int32_t>(); }
  std::uint32_t ReadUInt32() { return ReadNumber<std::uint32_t>(); }
  std::int64_t ReadInt64() { return ReadNumber<std::int64_t>(); }
  std::uint64_t ReadUInt64() { return ReadNumber<std::uint64_t>(); }
  float ReadFloat() { return ReadNumber<float>(); }
  bool ReadBool() { return ReadNumber<std::uint8_t>() != 0; }
  std::string_view ReadBytes() { return Take(ReadInt32()); }
  // Bytes that are not UTF-8 become U+FFFD.
  std::string ReadString();

  template <class T>
  T ReadEnum() {
    return static_cast<T>(ReadInt32());
  }

  // Reading goes on where the handler stopped, which need not be the record's stated end.
  template <class T>
  T ReadStruct(DeserializeHandler<T> handler) {
    DataReader reader = BeginStruct();
    T value;
    handler(value, reader);
    return value;
  }

 private:
  template <class Number>
  Number ReadNumber() {
    Number value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }
  std::string_view Take(std::int32_t size);
  DataReader BeginStruct();

  ByteStream& _reader;
  std::int64_t _boundPos;
};

}  // namespace quillet
