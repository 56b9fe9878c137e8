// The progress bar, and the buttons that recentre the view, leave the model and replay it.

#include <fmt/format.h>

#include "analytics/events/app_flyer_event.h"
#include "game/cameras/camera_move.h"
#include "game/destinations.h"
#include "game/game_manager.h"
#include "windows/game/panle_game.h"
#include "windows/shortcuts.h"

using namespace engine;

namespace {

constexpr Vec2 kBarAlone{-4, -126}, kBarUnderBrushSteps{-4, -238};

// No bucket or bomb is at work, and the camera is not flying to a cell.
bool IsViewAtRest() {
  const GameManager& game = GameManager::Instance();
  // Both flags have to be true for the view to count as at rest, the camera's included.
  return game.IsUseprop() && game.cameraMove->isMoveing_Magnifier;
}

}  // namespace

void Panle_Game::InitProgress() {
  prorect = Object().Child("Process");
  pro_vuale = prorect->Require<Image>("Image");
  text_pro = prorect->Require<Label>("Text");
  Btn_Remove = Object().Child("Btn_Remove");
  Btn_Replay = Object().Child("Btn_RePlay");

  GameRespons::ShowAllPro.Add(this, &Panle_Game::ShowAllPro);
  GameRespons::InitPro.Add(this, &Panle_Game::InitPro);
}

void Panle_Game::PlaceProgress() {
  prorect->Rectangle().SetAnchoredPosition(GameManager::Instance().ABStep ? kBarUnderBrushSteps : kBarAlone);
  // ShowAllPro hides this button at full progress and does not bring it back, so each showing has
  // to.
  Btn_Remove->SetActive(true);
}

void Panle_Game::InitPro() { ShowAllPro(GameManager::Instance().GetPro()); }

void Panle_Game::ShowAllPro(float progress) {
  // Clamping makes any full or overshooting progress exactly 1, which the comparisons below rely
  // on. The kept value is also what Paintbucket_in_IE tests for its early offer.
  pro = pro_vuale->fillAmount = Clamp01(progress);
  // The division yields one decimal: 375 tenths read as 37.5%.
  text_pro->SetText(fmt::format("{}%", TenthsOfPercent(pro) / 10.0));
  if (pro == 1) Btn_Remove->SetActive(false);
  Btn_Replay->SetActive(pro == 1);
}

// A tap on recentre or leave while the view is not at rest falls through to the last branch and
// makes no sound. Replay does not ask for rest.
void Panle_Game::OnClickNavigation(const SceneObject& go) {
  if (&go == Btn_Remove && IsViewAtRest()) {
    GameRespons::Btb_Remove();
  } else if (go.Name() == "Btn_Return" && IsViewAtRest()) {
    Hide();
    GameRespons::Btn_Return(kToMenu);
    GameManager::Instance().PlayInsert();
  } else if (&go == Btn_Replay) {
    GameRespons::Replay();
    AppFlyerEvent::s_replay_click();
  } else {
    return;
  }
  PlayButtonSound();
}
