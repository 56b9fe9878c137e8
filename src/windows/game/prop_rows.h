#pragma once

#include <array>
#include <string_view>

#include "analytics/events/app_flyer_event.h"
#include "data/tables/rows.h"
#include "game/game_manager.h"
#include "game/prop.h"

// All in which one prop differs from another in the in-game window.
struct PropRow {
  Prop prop;

  // Objects of the window's template. A prop that acts at once, and so is never armed, has no tip.
  std::string_view button, stockLabel, tip;
  std::string_view popup, watchButton;
  std::string_view offer, offerLabel;

  // What the popup's video grants, and what the floating offer's does.
  int table::gamePropsDefine::* videoAmount;
  int table::gamePropsDefine::* offerAmount;

  // Arms or uses the prop; without a stock, asks for its video.
  void (*use)(GameManager&);
  void (GameManager::*disarm)();
  void (*reportOfferShown)();
  void (*reportOfferTaken)();
};

// In the order of the props' numbers.
inline constexpr std::array<PropRow, 3> kPropRows = {{
    {.prop = Prop::Bucket,
     .button = "Btn_Paintbucket",
     .stockLabel = "Text",
     .tip = "tip",
     .popup = "Popup_bucket",
     .watchButton = "Watch_bucket",
     .offer = "Paintbucket_ani",
     .offerLabel = "animation/Bucket/Text",
     .videoAmount = &table::gamePropsDefine::ad_fixed_bucket,
     .offerAmount = &table::gamePropsDefine::ad_probability_bucket,
     .use = [](GameManager& game) { game.UsePaintbucket(); },
     .disarm = &GameManager::CancelBucket,
     .reportOfferShown = AppFlyerEvent::Item_PaintBucket_5_AD_Show,
     .reportOfferTaken = AppFlyerEvent::Item_PaintBucket_5_AD_Start},
    {.prop = Prop::Magnifier,
     .button = "Btn_Magnifier",
     .stockLabel = "Text (1)",
     .popup = "Popup_light",
     .watchButton = "Watch_light",
     .offer = "Light_ani",
     .offerLabel = "animation/bucket/Mang/Text",
     .videoAmount = &table::gamePropsDefine::ad_fixed_magnifier,
     .offerAmount = &table::gamePropsDefine::ad_probability_magnifier,
     .use = [](GameManager& game) { game.GetAllNumber_Magnifier(); },
     .reportOfferShown = AppFlyerEvent::Item_hint_5_AD_Show,
     .reportOfferTaken = AppFlyerEvent::Item_hint_5_AD_Start},
    {.prop = Prop::Bomb,
     .button = "Btn_Boom",
     .stockLabel = "Text (1)",
     .tip = "tip_boom",
     .popup = "Popup_boom",
     .watchButton = "Watch_boom",
     .offer = "Boom_ani",
     .offerLabel = "animation/bucket/Mang/Text",
     .videoAmount = &table::gamePropsDefine::ad_fixed_boom,
     .offerAmount = &table::gamePropsDefine::ad_probability_boom,
     .use = [](GameManager& game) { game.UseBoom(); },
     .disarm = &GameManager::CancelBoom,
     .reportOfferShown = AppFlyerEvent::Item_bomb_5_AD_Show,
     .reportOfferTaken = AppFlyerEvent::Item_bomb_5_AD_Start},
}};

constexpr const PropRow& RowOf(Prop prop) { return kPropRows[static_cast<size_t>(prop)]; }

// What the window and the animators in its template have agreed on.
namespace prop_motion {

// A button's states, and the triggers that lead to them.
inline constexpr char kResting[] = "New State", kNudging[] = "New State 0", kGaining[] = "Btn_Paintbucket";
inline constexpr char kRest[] = "return", kNudge[] = "set", kGain[] = "get";

// The trigger that sends an offer away.
inline constexpr char kLeave[] = "out";

}  // namespace prop_motion
