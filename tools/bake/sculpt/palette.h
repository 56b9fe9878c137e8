#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sculpt/clay.h"
#include "engine/core/color.h"
#include "voxel/grid/palette.h"

namespace bake {

using ColorSet = std::bitset<256>;

// A model's named colours. Every name comes with shades: "fur+" is lighter than "fur", "fur-" darker,
// "fur--" darker still. Mistakes are std::runtime_errors.
class Palette {
 public:
  // From "rrggbb". Defining a shade replaces the one that would be worked out.
  void Define(const std::string& name, std::string_view hex);

  // "none" is kNoColor.
  ColorId Find(std::string_view name);

  // The colours of a list such as "fur,cream".
  ColorSet FindAll(std::string_view names);

  ColorId Lighter(ColorId color) { return Find(entries_[color - 1].name + '+'); }
  ColorId Darker(ColorId color) { return Find(entries_[color - 1].name + '-'); }

  // Element 0 is colour 1.
  VoxelEngine2::Palette Colors() const;

 private:
  struct Entry {
    std::string name;
    engine::Color color;
  };

  ColorId Known(std::string_view name) const;
  ColorId Add(std::string_view name, engine::Color color);

  std::vector<Entry> entries_;
};

}  // namespace bake
