#include "data/record/json.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace record {

double detail::Shortest(float value) {
  if (!std::isfinite(value)) return 0;
  return engine::ParseNumber<double>(fmt::to_string(value)).value_or(value);
}

std::string ToText(const WrittenJson& json) { return json.dump(-1, ' ', false, WrittenJson::error_handler_t::replace); }

ReadJson FromText(std::string_view text) { return ReadJson::parse(text, nullptr, /*allow_exceptions=*/false); }

}  // namespace record
