#pragma once

// What the running game shows and holds, as the members of an answer. Asking changes nothing.

#include <nlohmann/json.hpp>

namespace drive {

// Every model of the tables. Throws while the game is still loading those.
nlohmann::ordered_json DescribeModels();

// The cells of the layer that is being painted, if any.
nlohmann::ordered_json DescribeCells();

// What does not apply at the moment is empty or 0.
nlohmann::ordered_json DescribeState();

}  // namespace drive
