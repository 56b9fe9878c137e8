// A table file is either refused or gives tables that can be written and read again.

#include <cstdlib>

#include "data/tables/data_reader.h"
#include "data/tables/table_writer.h"
#include "fuzz/fuzz_target.h"

namespace {

table::Table Read(std::string_view file) {
  quillet::ByteStream stream{file};
  quillet::DataReader reader(stream);
  table::Table tables;
  if (reader.ReadHeader() == quillet::FileState::OK) table::Table::Deserialize(tables, reader);
  return tables;
}

}  // namespace

void FuzzOne(std::string_view bytes) {
  // Chance never gets past the digest, so the input is tried as a body behind a sound header too.
  for (const std::string& file : {std::string(bytes), table::SealTableFile(bytes)}) {
    std::string written;
    try {
      written = WriteTableFile(Read(file));
    } catch (const quillet::OutOfBound&) {
      continue;
    }
    if (WriteTableFile(Read(written)) != written) std::abort();
  }
}
