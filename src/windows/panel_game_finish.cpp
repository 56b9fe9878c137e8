/*
 * Offers the ways on from a finished model and carries out the player's choice. OnInit finds the
 * buttons, sets up the guide for the scene button and subscribes to the game's events, one of
 * which starts the guide. Both buttons end in Leave, which announces the target, takes down the
 * guide and hides the window.
 */
#include "windows/panel_game_finish.h"

#include "game/destinations.h"
#include "game/game_manager.h"
#include "windows/shortcuts.h"

using namespace engine;
using namespace Game::UI;

void Panel_GameFinish::OnInit() {
  btn_next = Object().Child("btn_next");
  btn_GOTOSCENES = Object().Child("btn_GOTO SCENES");
  guide_ = {.Mask = Object().Require<Image>("Mask"), .hand = btn_GOTOSCENES->Child("hand")};
  GameRespons::Showevaluate.Add(this, &Panel_GameFinish::Showevaluate);
  GameRespons::ShowGuid_GotoScene.Add(this, &Panel_GameFinish::ShowGuid_GotoScene);
}

void Panel_GameFinish::OnBeforeShow(const WindowContext& showData) {
  const bool hasScene = showData && !showData->name.empty();
  btn_GOTOSCENES->SetActive(hasScene);
  if (!hasScene) guide_.Mask->Object().SetActive(false);
}

void Panel_GameFinish::ShowGuid_GotoScene() {
  if (!GameManager::Instance().GetuserDate().SceneGuide) guide_.Show(*btn_GOTOSCENES, *panelCanvas());
}

void Panel_GameFinish::OnClickCollider(SceneObject& go) {
  if (&go == btn_next) {
    Leave(kToMenu);
  } else if (&go == btn_GOTOSCENES) {
    // Only this button marks the guide as done; a player who leaves by btn_next is shown it again
    // next time.
    GameManager::Instance().GetuserDate().SceneGuide = true;
    Leave(kToScene);
  }
}

void Panel_GameFinish::Leave(int target) {
  GameRespons::Btn_Return(target);
  // Runs on both ways out, and does nothing if no guide was up.
  guide_.Close(*btn_GOTOSCENES);
  Hide();
  GameRespons::StopRotation();
  PlayButtonSound();
  GameManager::Instance().PlayInsert();
}
