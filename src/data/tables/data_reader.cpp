#include "data/tables/data_reader.h"

#include <algorithm>
#include <iterator>

#include "data/record/json.h"
#include "data/tables/file_format.h"
#include "engine/core/text.h"

namespace quillet {
namespace {

// The JSON writer replaces broken sequences in the standard way, so a round trip through it decodes the text.
std::string DecodeUtf8(std::string_view bytes) {
  const bool ascii = std::ranges::all_of(bytes, [](unsigned char byte) { return byte < 0x80; });
  return ascii ? std::string(bytes) : record::FromText(record::ToText(bytes)).get<std::string>();
}

}  // namespace

DataReader::DataReader(ByteStream& stream) : DataReader(stream, std::ssize(stream.bytes)) {}

DataReader::DataReader(ByteStream& stream, std::int64_t bound) : _reader(stream), _boundPos(bound) {
  if (bound < stream.position || bound > std::ssize(stream.bytes)) throw OutOfBound();
}

DataReader::DataReader(const DataReader& parent, std::int64_t bound) : DataReader(parent._reader, bound) {
  ConvertNewLine = parent.ConvertNewLine;
}

bool DataReader::IsDataEnough(std::int32_t size) const { return size >= 0 && _reader.position + size <= _boundPos; }

void DataReader::ConsumeData(std::int32_t size) const {
  if (!IsDataEnough(size)) throw OutOfBound();
}

FileState DataReader::ReadHeader(std::optional<std::string_view> expectBuildID) {
  if (ReadString() != kFileMagic) return FileState::InvalidTag;
  if (ReadInt32() != CombineFileVersion) return FileState::InvalidVersion;
  const std::string buildID = ReadString();
  if (expectBuildID && buildID != *expectBuildID) return FileState::InvalidType;
  const std::string digest = ReadString();
  return digest == engine::Md5Hex(_reader.bytes.substr(_reader.position)) ? FileState::OK : FileState::InvalidData;
}

std::int32_t DataReader::ReadTag() { return IsDataEnough(sizeof(std::int32_t)) ? ReadInt32() : kNoTag; }

std::string DataReader::ReadString() {
  const std::string text = DecodeUtf8(ReadBytes());
  return ConvertNewLine ? engine::ReplaceAll(text, "\\n", "\n") : text;
}

std::string_view DataReader::Take(std::int32_t size) {
  ConsumeData(size);
  const std::string_view bytes = _reader.bytes.substr(_reader.position, size);
  _reader.position += size;
  return bytes;
}

// A record answers only to the end of the file, not to its parent's bound.
DataReader DataReader::BeginStruct() {
  const std::int32_t length = DataReader(_reader).ReadInt32();
  return DataReader(*this, _reader.position + length);
}

}  // namespace quillet
