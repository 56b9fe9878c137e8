#pragma once

#include "framework/ui/base_window.h"

class Toogle_com;

// The settings: a switch for the effects and one for the music.
class Panel_Set : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_Set"};

 private:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnClickCollider(engine::SceneObject& go) override;

  void SwitchEffects();
  void SwitchMusic();

  engine::Ref<Toogle_com> sound_con, music_con;
};
