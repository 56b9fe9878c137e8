#pragma once

#include "framework/ui/base_window.h"

class CenterOnTurnPage;

// The tutorial's pages. Once closed it is never shown again.
class Panel_Guide : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_Guide"};

 private:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnClickCollider(engine::SceneObject& go) override;

  void CloseForGood(int status);

  engine::Ref<CenterOnTurnPage> turnPage;
};
