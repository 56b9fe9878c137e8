#pragma once

#include <string_view>

#include "services/analytics/event_params.h"

// The moments that an attribution service could be told of. None is connected, so nothing is sent.
class AppFlyerEvent {
 public:
  AppFlyerEvent() = delete;

  static inline services::EventParams pairs;

  // A model was finished: how many are, and which it was.
  static void All_Completed(int) {}
  static void Town_Completed(int) {}
  static void Island_Completed(int) {}
  static void Home_Completed(int) {}
  static void Town_CompleteModel_ID(std::string_view) {}
  static void Island_CompleteModel_ID(std::string_view) {}
  static void Home_CompleteModel_ID(std::string_view) {}

  // A model was set into a scene: how many are, and which it was.
  static void ALL_Deploy(std::string_view) {}
  static void Town_Deploy(std::string_view count);
  static void Island_Deploy(std::string_view) {}
  static void Home_Deploy(std::string_view) {}
  static void Town_DeployModel_ID(std::string_view) {}
  static void Island_DeployModel_ID(std::string_view) {}
  static void Home_DeployModel_ID(std::string_view) {}

  // A prop was used.
  static void Use_Item_bomb(std::string_view) {}
  static void Use_Item_PaintBucket(std::string_view) {}
  static void Use_Item_hint(std::string_view) {}

  // The video that unlocks a model.
  static void UnlockModel_N_AD_Start(std::string_view) {}
  static void UnlockModel_N_AD_End(std::string_view) {}

  // The floating offers of props, and their videos.
  static void Item_bomb_5_AD_Show() {}
  static void Item_bomb_5_AD_Start() {}
  static void Item_bomb_5_AD_End() {}
  static void Item_PaintBucket_5_AD_Show() {}
  static void Item_PaintBucket_5_AD_Start() {}
  static void Item_PaintBucket_5_AD_End() {}
  static void Item_hint_5_AD_Show() {}
  static void Item_hint_5_AD_Start() {}
  static void Item_hint_5_AD_End() {}

  // The videos of the prop buttons.
  static void Item_bomb_AD_Start() {}
  static void Item_bomb_AD_End() {}
  static void Item_PaintBucket_AD_Start() {}
  static void Item_PaintBucket_AD_End() {}
  static void Item_hint_AD_Start() {}
  static void Item_hint_AD_End() {}

  // The offer of brush steps, and its video.
  static void Item_Brush_AD_Show() {}
  static void Item_Brush_AD_Start() {}
  static void Item_Brush_AD_End() {}

  static void Interstitial_AD_Start() {}
  static void Interstitial_AD_End() {}
  static void s_ABpackage_N(std::string_view /*group*/) {}
  static void s_replay_click() {}
};
