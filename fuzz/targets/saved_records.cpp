// A stored text, in either form, is refused or gives a record that can be saved and loaded again.

#include <cstdlib>

#include "data/record/json_helper.h"
#include "data/saves/records.h"
#include "data/saves/tuning_record.h"
#include "fuzz/fuzz_target.h"

namespace {

using JsonUtil::JsonHelper;

template <class Record>
void TryAs(std::string_view bytes) {
  for (const auto lib : {JsonHelper::JsonLib::TextJson, JsonHelper::JsonLib::MessagePack}) {
    const auto saved = JsonHelper::ToJson(JsonHelper::ToObject<Record>(bytes, lib));
    if (saved && !JsonHelper::ToObject<Record>(*saved)) std::abort();
  }
}

}  // namespace

void FuzzOne(std::string_view bytes) {
  TryAs<UserDate>(bytes);
  TryAs<GameDate>(bytes);
  TryAs<Currency>(bytes);
  TryAs<TimeforGame>(bytes);
  TryAs<CreatModel>(bytes);
  TryAs<GlobalDate>(bytes);
}
