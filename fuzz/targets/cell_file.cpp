// A cell file is either refused or gives cells that can be written and read again.

#include "data/cells/cell_file.h"

#include <cstdlib>

#include "fuzz/fuzz_target.h"

void FuzzOne(std::string_view bytes) {
  const std::optional<CellMap> cells = ParseCellFile(bytes);
  if (cells && ParseCellFile(WriteCellFile(*cells)) != cells) std::abort();
}
