#pragma once

#include "engine/ui/label.h"
#include "framework/ui/base_window.h"

// The brush-step bar, which stays over every view: the steps left, their limit and the time to the next ones.
// It offers a video when they have run out, and carries the screenshot button.
class Panel_Time : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_Time"};

  // The bar's place from the top left corner: in the menu, and in the other views.
  static constexpr engine::Vec2 left{261, -93}, mid{540, -110};

 private:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::WindowContext& showData) override;
  void OnClickCollider(engine::SceneObject& go) override;

  // `seconds` have been counted towards the next steps.
  void UpdateTimeUI(int seconds);
  void UpdateNumber(int steps);
  void UpdateLimt(int limit);
  void ShowSteps();
  // Moves the bar to its place in the current view.
  void ChanggeUILaout();

  void ShowPopStepAD();
  void ShowNoAD() { Popup_noad->SetActive(true); }
  void WatchVideo();
  void ShowStepsGained();

  engine::Ref<engine::SceneObject> StepTime;
  engine::Ref<engine::Label> timetext, stepnumberext, limttext;
  engine::Ref<engine::Image> pro;
  engine::Ref<engine::SceneObject> pop, Popup_noad;
  // The steps-gained animations: for the menu, for the other views, and the one of the two that fits now.
  engine::Ref<engine::SceneObject> HuaBi_amin_time, HuaBi_amin, HuaBi_amin_left;
  int steps_ = 0;
  int limit_ = 0;
};
