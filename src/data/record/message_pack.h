#pragma once

// The binary form of JSON values: MessagePack, compressed with LZ4 once it is large enough to gain by it.

#include <string>
#include <string_view>

#include "data/record/json.h"

namespace record {

std::string ToMessagePack(const WrittenJson& json);

// Broken bytes give a value that no Read accepts.
ReadJson FromMessagePack(std::string_view bytes);

}  // namespace record
