#pragma once

#include <string_view>

// The events that tell how the game is played. A stage is the name of a model or a scene.
class KeloEvent {
 public:
  KeloEvent() = delete;

  static void Game_Start(std::string_view stage);
  static void Game_Finish(std::string_view stage, double time);
  static void Game_Scene_Start(std::string_view stage);
  static void Game_Scene_Finish(std::string_view stage);

  // So many props or brush steps of that type were won or used at `origin`.
  static void Prop_Obtain(int coin_num, std::string_view product_type, std::string_view origin);
  static void Prop_Consume(int coin_num, std::string_view product_type, std::string_view origin);
  static void Obtain_Coin(int coin_num, std::string_view product_type, std::string_view origin);
};
