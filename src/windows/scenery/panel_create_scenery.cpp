/*
 * Routes the clicks on a scene's model list, popups and console, and leads out to the menu or to a
 * model. Each show builds the list afresh, since hiding destroys its items. Clicks count only
 * while GameManager's Loading is true; WatchtoUnlock lowers it for a video and OnVideoEnd raises
 * it again. SelectModel carries the chosen model from a tap or from the placer to Ok, which
 * records it. Both LeaveForMenu and LeaveForModel run LeaveScene before they hide the window.
 */
#include "windows/scenery/panel_create_scenery.h"

#include <fmt/format.h>

#include "ads/ad_mgr.h"
#include "analytics/events/app_flyer_event.h"
#include "analytics/events/dic_enmy.h"
#include "analytics/events/kelo_event.h"
#include "analytics/sdk_manager_test.h"
#include "data/tables/excel_data_mgr.h"
#include "engine/core/log.h"
#include "engine/rendering/camera.h"
#include "framework/ui/ui_manager.h"
#include "game/cameras/camera_move_create_scenery.h"
#include "game/destinations.h"
#include "game/game_manager.h"
#include "windows/menu/panle_menu.h"
#include "windows/shortcuts.h"
#include "windows/widgets/triggerfor_popu.h"

using namespace engine;
using namespace Game::UI;

namespace {

constexpr Vec2 kListStart{-540, 110};
constexpr char kGalleryTab[] = "0", kScenesTab[] = "1";

void ReportVideo(std::string_view id, const std::string& model) {
  GameManager::Instance().Event_sDK->SendEvent(
      id, DicEnmy::Fill({{"stage", model}, {"position", "moving"}, {"type", "porp5"}}));
}

void ReportUnlockAttempt(const std::string& model, bool isVideoReady) {
  const auto& numbers = ExcelDataMgr::Instance().nametoindex;
  // A model with the index 12 is reported as "creatScene12", and one without an entry as
  // "creatScene0".
  const std::string stage = fmt::format("creatScene{}", numbers.contains(model) ? numbers.at(model) : 0);
  GameManager::Instance().Event_sDK->SendEvent("s_model_ad",
                                               DicEnmy::Fill({{"stage", stage}, {"status", isVideoReady}}));
}

void FlattenCamera() {
  if (Camera* camera = Camera::Main()) camera->isOrthographic = true;
}

}  // namespace

// Showing and hiding

void Panel_CreateScenery::OnInit() {
  GameRespons::ShowBoxs.Add(this, &Panel_CreateScenery::ChoiceModel);
  GameRespons::HidBoxs.Add(this, &Panel_CreateScenery::ClicktoNull);
  GameRespons::GetSelectModelName.Add(this, &Panel_CreateScenery::SetModelName);

  ScrollView = Object().Child("Scroll View");
  scrollRect = ScrollView->Require<engine::ScrollView>();
  Content = ScrollView->Child("Viewport/Content");
  btn_add = Object().Child("btn_add");
  Console = Object().Child("Console");
  Popup = Object().Child("Popup_unLock");
  Popup_noad = Object().Child("Popup_noad");
  triggerforPopu = Popup->Require<TriggerforPopu>("trigger");
  triggerforPopu->ima = TriggerforPopu::kModelUnlockPopup;
  guide_ = {.Mask = Object().Require<Image>("Mask"), .hand = Object().Child("hand")};
}

void Panel_CreateScenery::OnBeforeShow(const WindowContext& showData) {
  AdMgr::ShowOrHideBannerAD(true);
  // Has to come before GetUseModel, which fills items again through AddItem. Cleared later, it
  // would leave OnClickModel with no entry for any model, and taps would do nothing.
  items.clear();
  Content->Rectangle().SetAnchoredPosition(kListStart);
  GetUseModel();
  ShowList(true);
  for (const Ref<SceneObject>& part : {Console, Popup, Popup_noad}) part->SetActive(false);
  CurrentSceneName = showData ? showData->name : "";
}

void Panel_CreateScenery::OnAfterShow(const WindowContext& /*showData*/) {
  GameManager& game = GameManager::Instance();
  // Set before ChanggeUILaout, whose listener in Panel_Time reads it to place the bar.
  game.curentGameScene = GameScene::CreatScene;
  GameRespons::ChanggeUILaout();
  // The guide waits until completcount is above zero, and stays due until the first tap on a model
  // sets CreatSceneGuide.
  const bool isGuideDue = game.GetuserDate().completcount > 0 && !game.GetGuide().CreatSceneGuide;
  if (isGuideDue && Content->ChildCount() > 0) ShowpPropguide(Content->ChildAt(0));
}

void Panel_CreateScenery::OnHide(const WindowContext& /*hideData*/) {
  AdMgr::ShowOrHideBannerAD(false);
  KeloEvent::Game_Scene_Finish(CurrentSceneName);
  GameManager::Instance().createScenery->Stop();
  DestroyItems();
}

void Panel_CreateScenery::ShowList(bool shown) {
  ScrollView->SetActive(shown);
  // The button stands in for the list while that is closed, so one of the two is shown.
  btn_add->SetActive(!shown);
}

// Clicks

void Panel_CreateScenery::OnClickCollider(SceneObject& go) {
  // True means that clicks are accepted, whatever the name suggests.
  if (!GameManager::Instance().Loading) return;
  PlayButtonSound();

  const std::string& name = go.Name();
  // Tested before the names, because an item bears its model's name, which could match that of a
  // button.
  if (go.Tag() == "UI_Scene_Model") return OnClickModel(go);
  if (name == "btn_backtoScenes") return LeaveForMenu(kToScenesOrModel, kScenesTab);
  if (name == "Btn_Choosemodel") return LeaveForMenu(kToGallery, kGalleryTab);
  if (name == "btn_add") return ShowList(true);
  if (name == "Btn_Close") return ShowList(false);
  // The two share no button names, so at most one of them acts on a click.
  OnClickPopups(name);
  OnClickConsole(name);
}

void Panel_CreateScenery::OnClickModel(SceneObject& go) {
  GameManager& game = GameManager::Instance();
  // The first tap on a model, whichever it is, ends the guide for good: the flag is set and saved.
  if (!std::exchange(game.GetGuide().CreatSceneGuide, true)) {
    CloseProp(go);
    game.SaveGuide();
  }

  // A copy is needed: leaving for a model hides the window, which destroys this item before
  // InitMap reads the name.
  const std::string name = go.Name();
  const auto item = items.find(name);
  if (item == items.end()) return;
  // The lock comes before the progress, so a locked model leads to the video even if it is partly
  // painted. Of the others, one at 0.6 opens for painting and one at 1 is placed.
  if (item->second.Watch) return OfferUnlock(name);
  if (item->second.pro < 1) return LeaveForModel(kToScenesOrModel, name);

  // Ok records whatever SelectModel holds, so it has to be set first.
  SelectModel = name;
  game.GetModel(name);
  Ok();
}

void Panel_CreateScenery::OnClickPopups(const std::string& button) {
  if (button == "close") {
    Popup->SetActive(false);
  } else if (button == "watch") {
    WatchtoUnlock(currentName);
    Popup->SetActive(false);
    triggerforPopu->Init();
  } else if (button == "watch_noad" || button == "close_noad") {
    Popup_noad->SetActive(false);
  }
}

// The console

void Panel_CreateScenery::OnClickConsole(const std::string& button) {
  if (button == "btn_ok") {
    Ok();
  } else if (button == "btn_dele") {
    // Takes the model out of the record first, so that GetUseModel lists it again and saves the
    // record without it.
    Delect(GameRespons::DeleCurrentModel());
    SelectModel.clear();
    GetUseModel();
    Console->SetActive(false);
    ScrollView->SetActive(true);
  } else if (button == "btn_rot") {
    RotaModel();
  } else if (button == "btn_narrow" || button == "btn_enlarge") {
    // Passed on as an int: 1 to enlarge and 0 to narrow.
    ScaleModel(button == "btn_enlarge");
  }
}

void Panel_CreateScenery::Ok() {
  GameRespons::HidBoxs();
  Console->SetActive(false);
  // Precedes GetUseModel, which builds the list from the record and saves it. With SelectModel
  // empty nothing is added.
  UseModel(SelectModel);
  GetUseModel();
  ScrollView->SetActive(true);
}

void Panel_CreateScenery::RotaModel() { GameRespons::RotaModel(); }

void Panel_CreateScenery::ScaleModel(int state) { GameRespons::ScaleModel(state); }

void Panel_CreateScenery::ChoiceModel(SceneObject& /*model*/) {
  btn_add->SetActive(false);
  ScrollView->SetActive(false);
}

// Records a model that the placer names and hides its item, but the record is not saved until
// GetUseModel runs.
void Panel_CreateScenery::SetModelName(const std::string& name) {
  SelectModel = name;
  UseModel(name);
}

// Unlocking a model

void Panel_CreateScenery::OfferUnlock(const std::string& name) {
  // Kept for the popup, whose watch button passes it to WatchtoUnlock.
  currentName = name;
  Log::Error("watch");
  Currency& record = GameManager::Instance().GetUserDate();
  // The first locked model brings up the popup and lowers first_Watch_Unlock. After that the popup
  // comes only if unlock_Model_Panle is set, and otherwise the video starts directly.
  if (std::exchange(record.first_Watch_Unlock, false) || record.unlock_Model_Panle) return Popup->SetActive(true);
  WatchtoUnlock(name);
}

void Panel_CreateScenery::WatchtoUnlock(const std::string& selectName) {
  if (selectName.empty()) return;
  const bool isReady = AdMgr::IsCanPlayVideo();
  // Blocks clicks while a video plays, but leaves them on when none is ready, so that Popup_noad
  // can be closed. Set before the request, so that it cannot overwrite what OnVideoEnd sets.
  GameManager::Instance().Loading = !isReady;
  ReportVideo("s_video_click", selectName);
  AppFlyerEvent::UnlockModel_N_AD_Start(selectName);
  if (isReady) {
    ReportVideo("s_video_show", selectName);
    // The name is captured as a copy, because selectName may refer to currentName, which can
    // change before the video ends.
    AdMgr::ShowRewardVideo("UnlockModel_N_SCENE_AD", [window = Ref(this), selectName](bool isRewarded) {
      if (window) window->OnVideoEnd(selectName, isRewarded);
    });
  } else {
    Popup_noad->SetActive(true);
  }
  ReportUnlockAttempt(selectName, isReady);
}

void Panel_CreateScenery::OnVideoEnd(const std::string& name, bool isRewarded) {
  GameManager& game = GameManager::Instance();
  // Comes before the return below, so that clicks work again after a video without a reward too.
  game.Loading = true;
  ReportVideo(isRewarded ? "s_video_reward" : "s_video_notready", name);
  if (!isRewarded) return;

  // Unlocks the model before LeaveForModel opens it.
  game.UnlockByVideo(name);
  LeaveForModel(kToUnlockedModel, name);
  FlattenCamera();
  game.RestartVideoCoolDown();
  AppFlyerEvent::UnlockModel_N_AD_End(name);
}

// The ways out

void Panel_CreateScenery::LeaveScene(int destination) {
  // Cleared so that a later Ok cannot add this model to another scene's record.
  SelectModel.clear();
  GameRespons::DeleCurrentTrans();
  GameRespons::ClearSceneModel();
  GameManager::Instance().SenEvent_Return();
  GameRespons::Return_Create(destination);
}

void Panel_CreateScenery::LeaveForMenu(int destination, const std::string& tab) {
  LeaveScene(destination);
  UIManager::Instance().ShowWindow<Panle_Menu>(WindowContext(tab));
  Hide();
  FlattenCamera();
}

void Panel_CreateScenery::LeaveForModel(int destination, const std::string& name) {
  LeaveScene(destination);
  // Hiding stops createScenery and clears the list, so it is done before the model's map is set
  // up.
  Hide();
  GameManager::Instance().InitMap(name);
}
