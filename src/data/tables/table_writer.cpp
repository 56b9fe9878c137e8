/*
 * Packs tables into bytes. Each field becomes a tag followed by its value, and a row is first
 * packed into a string of its own, then written as one length-prefixed value. The header needs the
 * finished body, because it carries the body's MD5.
 */
#include "data/tables/table_writer.h"

#include <array>
#include <bit>
#include <concepts>

#include "data/tables/data_reader.h"
#include "data/tables/file_format.h"
#include "engine/core/text.h"

namespace table {
namespace {

template <class Number>
  requires std::same_as<Number, std::int32_t> || std::same_as<Number, float>
void Append(std::string& out, Number number) {
  const auto bytes = std::bit_cast<std::array<char, sizeof number>>(number);
  out.append(bytes.data(), bytes.size());
}

void Append(std::string& out, std::string_view bytes) {
  Append(out, static_cast<std::int32_t>(bytes.size()));
  out += bytes;
}

// Declared early because the two call each other: a table's field holds rows, and a row holds
// fields.
std::string TaggedFields(const record::Record auto& value);

void AppendField(std::string& out, std::int32_t tag, const auto& value) {
  Append(out, tag);
  Append(out, value);
}

// Each row repeats the table's tag, so an empty table leaves no bytes.
template <class Row>
void AppendField(std::string& out, std::int32_t tag, const std::vector<Row>& rows) {
  for (const Row& row : rows) AppendField(out, tag, TaggedFields(row));
}

std::string TaggedFields(const record::Record auto& value) {
  std::string out;
  record::ForEachField(value, [&](record::FieldInfo info, const auto& field) {
    AppendField(out, quillet::Tag(quillet::TypeOf(field), info.number), field);
  });
  return out;
}

}  // namespace

std::string WriteTableFile(const Table& tables) { return SealTableFile(TaggedFields(tables)); }

std::string SealTableFile(std::string_view body) {
  std::string file;
  Append(file, quillet::kFileMagic);
  Append(file, quillet::DataReader::CombineFileVersion);
  Append(file, Table::GetBuildID());
  Append(file, engine::Md5Hex(body));
  // Unlike the strings above, the body gets no length prefix.
  file += body;
  return file;
}

}  // namespace table
