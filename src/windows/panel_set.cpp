/*
 * Switches effects and music on and off. The settings live in the GameManager: a click flips the
 * value there, passes it on to the SoundManager and moves the toggle to match. The two flags run
 * opposite ways, as Sound is true while effects are muted and BGM is true while music is on.
 */
#include "windows/panel_set.h"

#include "framework/sound/sound_manager.h"
#include "game/game_manager.h"
#include "windows/shortcuts.h"
#include "windows/widgets/toogle_com.h"

using namespace engine;
using namespace Game::UI;

namespace {

constexpr float kSwitchSeconds = 0.3f;

}  // namespace

void Panel_Set::OnInitProperty(UIWindowProperty& property) {
  property = {UIWindowType::Popup, UIWindowBgMaskMode::Black};
}

void Panel_Set::OnInit() {
  sound_con = Object().Require<Toogle_com>("sound");
  music_con = Object().Require<Toogle_com>("music");
  // Negated because the flag means muted, while the toggle shows whether effects are on. The 0
  // seconds put it in place at once.
  sound_con->ChangeChoice(!GameManager::Instance().Sound, 0);
  music_con->ChangeChoice(GameManager::Instance().BGM, 0);
}

void Panel_Set::OnClickCollider(SceneObject& go) {
  if (go.Name() == "close") {
    Hide();
  } else if (go.Name() == "sound_btn") {
    SwitchEffects();
  } else if (go.Name() == "music_btn") {
    SwitchMusic();
  } else {
    return;
  }
  // Last, so that muting is silent and unmuting is heard.
  PlayButtonSound();
}

void Panel_Set::SwitchEffects() {
  // A reference, so the flip changes the GameManager's own setting.
  bool& isMuted = GameManager::Instance().Sound;
  isMuted = !isMuted;
  Game::SoundManager& sounds = Game::SoundManager::Instance();
  isMuted ? sounds.CloseSound() : sounds.OpenSound();
  sound_con->ChangeChoice(!isMuted, kSwitchSeconds);
}

void Panel_Set::SwitchMusic() {
  bool& isOn = GameManager::Instance().BGM;
  Game::SoundManager& sounds = Game::SoundManager::Instance();
  // Both copies of the setting take the new value before the music is started or stopped.
  sounds.ISBGMON = isOn = !isOn;
  isOn ? sounds.EnableBGM() : sounds.DisableBGM();
  music_con->ChangeChoice(isOn, kSwitchSeconds);
}
