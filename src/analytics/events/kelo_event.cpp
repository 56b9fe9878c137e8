/*
 * Gives each gameplay event its parameters and passes it to StatisticsController. Everything goes
 * through Send, which replaces the contents of the bag in DicEnmy, so no parameter of an earlier
 * event is carried over and the calls belong on the main thread.
 */
#include "analytics/events/kelo_event.h"

#include <utility>

#include "analytics/events/dic_enmy.h"
#include "analytics/statistics_controller.h"

namespace {

void Send(std::string_view event, services::EventParams params) {
  StatisticsController::LogEventWithParam(event, DicEnmy::Fill(std::move(params)));
}

// Props and coins share the same three parameters and differ only in the event's name:
// Prop_Obtain(3, "bomb", "shop") sends "prop_obtain" with coin_num 3, product_type "bomb" and
// origin "shop".
void SendAmount(std::string_view event, int amount, std::string_view type, std::string_view origin) {
  Send(event, {{"coin_num", amount}, {"product_type", type}, {"origin", origin}});
}

}  // namespace

void KeloEvent::Game_Start(std::string_view stage) { Send("game_start", {{"stage", stage}}); }

void KeloEvent::Game_Finish(std::string_view stage, double time) {
  Send("game_finish", {{"stage", stage}, {"time", time}});
}

void KeloEvent::Game_Scene_Start(std::string_view stage) { Send("game_scene_start", {{"stage", stage}}); }

void KeloEvent::Game_Scene_Finish(std::string_view stage) { Send("game_scene_finish", {{"stage", stage}}); }

void KeloEvent::Prop_Obtain(int coin_num, std::string_view product_type, std::string_view origin) {
  SendAmount("prop_obtain", coin_num, product_type, origin);
}

void KeloEvent::Prop_Consume(int coin_num, std::string_view product_type, std::string_view origin) {
  SendAmount("prop_consume", coin_num, product_type, origin);
}

void KeloEvent::Obtain_Coin(int coin_num, std::string_view product_type, std::string_view origin) {
  SendAmount("obtain_coin", coin_num, product_type, origin);
}
