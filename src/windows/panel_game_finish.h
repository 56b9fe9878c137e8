#pragma once

#include "framework/ui/base_window.h"
#include "windows/guide_highlight.h"

// Stands under a finished model and leads on to the menu or into the model's scene.
// Its show data names that scene, and is empty for a model of none.
class Panel_GameFinish : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_GameFinish"};

  // Neither has anything to do: the rating is asked for in the scenery.
  void Showevaluate() {}
  void GameFinish() {}

 private:
  void OnInitProperty(Game::UI::UIWindowProperty&) override {}
  void OnInit() override;
  void OnBeforeShow(const Game::UI::WindowContext& showData) override;
  void OnClickCollider(engine::SceneObject& go) override;

  // Points at the way to the scene, until the player has taken it once.
  void ShowGuid_GotoScene();
  void Leave(int target);

  engine::Ref<engine::SceneObject> btn_next, btn_GOTOSCENES;
  GuideHighlight guide_;
};
