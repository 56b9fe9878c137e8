/*
 * Wires the window's sections once, resets them before each showing, then starts the offers and
 * the magnifier's nudge unless the model is complete. Clicks go to the palette by tag, and
 * otherwise to navigation and props in turn, each of which passes over objects it does not know.
 */
#include "windows/game/panle_game.h"

#include "ads/ad_mgr.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "windows/shortcuts.h"

using namespace engine;
using namespace Game::UI;

void Panle_Game::OnInit() {
  Object().Child("FullSceEffect/Image").SetActive(false);
  InitProgress();
  InitProps();
  InitColorBtn();
}

void Panle_Game::OnBeforeShow(const WindowContext&) {
  const GameManager& game = GameManager::Instance();
  AdMgr::ShowOrHideBannerAD(true);
  game.cameraMove->SetCamareColor(CameraMove::kPaintingBackground);
  PlaceProgress();
  ResetProps(!game.IsComplet());
  colorparent->SetActive(!game.IsComplet());
  HideOffers();
  isbofang = false;
}

// Hiding the window ends both tasks.
void Panle_Game::OnAfterShow(const WindowContext&) {
  if (GameManager::Instance().IsComplet()) return;
  StartOffers();
  StartTask(ShotColor());
}

void Panle_Game::OnHide(const WindowContext&) {
  ShrinkPalette();
  AdMgr::ShowOrHideBannerAD(false);
}

void Panle_Game::OnClickCollider(SceneObject& go) {
  if (go.Tag() != "UI_Color") {
    OnClickNavigation(go);
    OnClickProps(go);
  } else if (GameManager::Instance().IsUseprop()) {
    // The sibling index serves as the colour number, because InitColorBtn makes the buttons in
    // that order.
    ChooseColor(go.SiblingIndex());
    PlayButtonSound();
  }
}
