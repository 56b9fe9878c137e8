#pragma once

#include <array>
#include <string_view>

namespace Game {

// Where the sounds lie among the packaged resources, and the names of the common ones.
struct SoundDefine {
  static constexpr std::array<std::string_view, 1> soundsPaths = {"Sounds/"};

  static constexpr std::string_view bgm_Game = "background_map";
  static constexpr std::string_view selectTile = "select_tile1";
  static constexpr std::string_view selecTile2 = "select_tile2";
  static constexpr std::string_view note = "note";
  static constexpr std::string_view tileCompletion = "tile_completion";
  static constexpr std::string_view button = "button";
  static constexpr std::string_view popup_close = "popup_close";
  static constexpr std::string_view popup_open = "popup_open";
  static constexpr std::string_view star_fly = "star_fly";
  static constexpr std::string_view flying_star = "flying_star";
};

}  // namespace Game
