/*
 * Finds the menu's objects, switches between its tabs and routes its clicks. OnInit resolves the
 * references and has the lists built; each show then refreshes the progress and picks a tab
 * through ChoiceMenu, which decides what is visible. The gallery and the player's works share one
 * page of cards, so choosing either rearranges that page. A click on a model's or scene's card
 * passes the object's name to the GameManager and hides the menu.
 */
#include "windows/menu/panle_menu.h"

#include <algorithm>

#include "engine/rendering/camera.h"
#include "framework/ui/ui_manager.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "windows/panel_set.h"
#include "windows/shortcuts.h"
#include "windows/widgets/center_on_turn_page.h"

using namespace engine;
using namespace Game::UI;

namespace {

struct Tab {
  // Serves both to find the button under "Bottom" and to recognise a click on it, so it must match
  // the template exactly.
  std::string_view name;   // Of its button.
  std::string_view stage;  // In reports.
  int cameraColor;
};

constexpr Tab kTabs[] = {
    {"Gallery", "Gallery", CameraMove::kGalleryBackground},
    {"My Works", "MyWorks", CameraMove::kMenuBackground},
    {"Scenes", "Scenes", CameraMove::kMenuBackground},
};
// The chosen tab is compared with these by address, so they must follow the order of kTabs.
constexpr const Tab *kGallery = &kTabs[0], *kMyWorks = &kTabs[1], *kScenes = &kTabs[2];

const Tab* FindTab(std::string_view name) {
  const Tab* tab = std::ranges::find(kTabs, name, &Tab::name);
  return tab != std::end(kTabs) ? tab : nullptr;
}

// The player's works borrow the first page, and must not be dragged off it.
void PreparePager(const Tab* tab) {
  if (tab != kScenes) GameRespons::SetDirection(tab == kGallery);
  if (tab != kMyWorks) return;
  GameRespons::OnBannerClick(0);
  GameRespons::SetPoint(0);
}

}  // namespace

void Panle_Menu::OnInit() {
  Menubanner = Object().Child("Menubanner");
  set = Object().Child("set");
  bg_gallery = Object().Require<Image>("bg");
  bg_myWork = Object().Require<Image>("bg/work");
  parentlist = Object().Child("parentScrollview/Viewport/Content");
  Maplist = parentlist->Child("Scroll View");
  content = Maplist->Child("Viewport/Content");
  grid = content->Require<GridLayout>();
  Scenes = Object().Child("Scenes");
  Scenes->SetActive(false);

  // The order matters: Init_Creat finds the strip under Scenes that Init_Scenes fills, and
  // InitDate needs content, grid and parentlist from above.
  Init_Creat();
  Init_Scenes();
  InitDate();
}

void Panle_Menu::OnBeforeShow(const WindowContext& showData) {
  GameManager::Instance().curentGameScene = GameScene::MainUIScene;
  GameRespons::ChanggeUILaout();
  // Changing tabs does not read the progress again, so the figures taken here are those by which
  // the player's works are later picked and sorted.
  Reflashpro();
  ChoiceMenu((showData && showData->name == "1" ? kScenes : kGallery)->name);
  UpdateAllItemScenesProgreess();
}

void Panle_Menu::ChoiceMenu(std::string_view name) {
  const Tab* chosen = FindTab(name);
  if (!chosen) return;
  PreparePager(chosen);

  Maplist->SetActive(chosen != kScenes);
  // HidView switches the banner along with the pages, so the banner's own line has to follow it.
  // The other way round, the banner would show over the player's works.
  HidView(chosen != kScenes);
  Menubanner->SetActive(chosen == kGallery);
  Scenes->SetActive(chosen == kScenes);
  bg_gallery->SetEnabled(chosen == kGallery);
  bg_myWork->SetEnabled(chosen == kMyWorks);
  // The player's works leave this button as the tab before them had it.
  if (chosen != kMyWorks) set->SetActive(chosen == kGallery);
  for (const Tab& tab : kTabs) {
    const SceneObject& button = Object().Child("Bottom").Child(tab.name);
    button.Require<Image>("Image").SetEnabled(&tab == chosen);
    button.Require<Label>("Text").color = &tab == chosen ? color : color2;
  }

  if (chosen == kGallery) ShowMap();
  if (chosen == kMyWorks) ShowGameingMap();
  GameManager& game = GameManager::Instance();
  game.cameraMove->SetCamareColor(chosen->cameraColor);
  game.UIStage = chosen->stage;
}

void Panle_Menu::HidView(bool bl) {
  for (const Ref<SceneObject>& page : viewlist) page->SetActive(bl);
  Menubanner->SetActive(bl);
}

void Panle_Menu::OnClickCollider(SceneObject& go) {
  // Sees each click first and plays the sound itself for what it handles; the checks below run
  // either way.
  OnClick_Creat(go);
  if (go.Tag() == "UI_modle") {
    PlayButtonSound();
    OpenModel(go.Name());
  } else if (FindTab(go.Name())) {
    PlayButtonSound();
    ChoiceMenu(go.Name());
  } else if (&go == set) {
    PlayButtonSound();
    UIManager::Instance().ShowWindow<Panel_Set>();
  }
}

void Panle_Menu::OnClick_Creat(const SceneObject& go) {
  // The arrows are named after the way the cards slide: to the right goes back a page.
  if (go.Name() == "btn_Scenes_Right") {
    centerOnTurnPage->SetPoint(1);
  } else if (go.Name() == "btn_Scenes_Left") {
    centerOnTurnPage->SetPoint(-1);
  } else if (go.Tag() == "UI_Scene") {
    // Scenes are viewed in perspective. Without a main camera the switch is skipped and the scene
    // is still opened.
    if (Camera* camera = Camera::Main()) camera->isOrthographic = false;
    GameManager::Instance().InitScene(go.Name(), "0");
    Hide();
  } else {
    return;
  }
  PlayButtonSound();
}

void Panle_Menu::OpenModel(const std::string& name) {
  GameManager& game = GameManager::Instance();
  // Only models with a card in the gallery are in namekey. Loading must be set for a model to
  // open, and it is cleared before InitMap, so a second tap does nothing until the flag is set
  // again.
  if (!namekey.contains(name) || !game.Loading) return;
  game.Loading = false;
  game.InitMap(name);
  Hide();
}
