#pragma once

#include <string>

#include "engine/ui/label.h"
#include "framework/ui/base_window.h"

// The reward for a model that has just been finished: a free raise of the brush-step limit, and then perhaps the
// offer of a larger one for a video. It always ends in Panel_GameFinish, to which it hands on its show data.
class Panel_Settlement : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_Settlement"};

 private:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::WindowContext& showData) override;
  void OnClickCollider(engine::SceneObject& go) override;

  void ClaimFreeRaise();
  void ShowOffer();
  // Whether the offer runs out.
  static bool IsTimeMode();
  engine::Task timego();
  void WatchVideo();
  void ShowRewardAnimations(bool shown);
  void ShowFinishWindow();
  void GoOn();

  engine::Ref<engine::SceneObject> Get_Limt, Watch_Limt;  // The free raise, and the offer.
  engine::Ref<engine::Label> text_limt, Brush_Limit, time;
  engine::Ref<engine::SceneObject> Shangxian_anim, HuaBi_amin;  // For a raised limit, and for granted steps.
  std::string str;                                              // The model's scene.
};
