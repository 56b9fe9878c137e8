#pragma once

#include <string_view>

#include "data/tables/rows.h"

// The player's copy of the tuning, which replaces the table's row at every start. A new one holds the values that
// the game ships with.
struct GlobalDate : table::gamePropsDefine {
  GlobalDate();

  // Sets the field of that name from a number written with a decimal point. Changes nothing and returns false for an
  // unknown name, a text that is no number of the field's type, or a value that the game cannot run with.
  bool SetField(std::string_view name, std::string_view text);

  // Whether the game can run with every value.
  bool IsPlayable() const;
};
