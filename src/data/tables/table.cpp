#include "data/tables/table.h"

#include "data/tables/data_reader.h"
#include "data/tables/file_format.h"

namespace table {
namespace {

using quillet::DataReader;

void ReadValue(int& field, DataReader& reader) { field = reader.ReadInt32(); }
void ReadValue(float& field, DataReader& reader) { field = reader.ReadFloat(); }
void ReadValue(std::string& field, DataReader& reader) { field = reader.ReadString(); }

template <class Row>
void ReadValue(std::vector<Row>& rows, DataReader& reader) {
  rows.push_back(reader.ReadStruct<Row>(Table::Deserialize<Row>));
}

// An unknown tag is passed over by itself: what follows it is read as the next tag.
template <class Record>
void ReadFields(Record& value, DataReader& reader) {
  for (std::int32_t tag = reader.ReadTag(); tag != DataReader::kNoTag; tag = reader.ReadTag()) {
    record::ForEachField(value, [&](record::FieldInfo info, auto& field) {
      if (tag == quillet::Tag(quillet::TypeOf(field), info.number)) ReadValue(field, reader);
    });
  }
}

}  // namespace

void Table::Deserialize(Table& tables, DataReader& reader) { ReadFields(tables, reader); }

template <class Row>
void Table::Deserialize(Row& row, DataReader& reader) {
  ReadFields(row, reader);
}

template void Table::Deserialize(DateSequenceDefine&, DataReader&);
template void Table::Deserialize(gamePropsDefine&, DataReader&);
template void Table::Deserialize(languageDefine&, DataReader&);
template void Table::Deserialize(mapinfoDefine&, DataReader&);
template void Table::Deserialize(mapinfo_BDefine&, DataReader&);
template void Table::Deserialize(sceneDataDefine&, DataReader&);
template void Table::Deserialize(sceneinfoDefine&, DataReader&);
template void Table::Deserialize(sortinfoDefine&, DataReader&);
template void Table::Deserialize(voxelDataDefine&, DataReader&);

}  // namespace table
