#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "framework/ui/base_window.h"
#include "windows/guide_highlight.h"

class TriggerforPopu;

// The window over a decorated scene, whose name is that of its show data. It lists the scene's models that do not
// stand in it yet: a tap places a finished one, opens an unfinished one, and offers a video for a locked one.
//
// The clicks and the ways out are in panel_create_scenery.cpp, the list and its guide in panel_create_scenery_list.cpp.
class Panel_CreateScenery : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_CreateScenery"};

  // Plays a video, after which the model is unlocked for good and opens for painting.
  void WatchtoUnlock(const std::string& selectName);

  // The console's buttons. Nothing in the game leaves the console open.
  void Ok();
  void RotaModel();
  void ScaleModel(int state);

  // Add a model to the scene's record and take it off the list; and take it out of the record. Neither saves.
  void UseModel(const std::string& name);
  void Delect(const std::string& name);

  // Brings the list up to date with the scene's record, and saves that.
  void GetUseModel();

 private:
  struct Item {
    float pro = 0;       // The model's progress.
    bool Watch = false;  // It is locked.
  };

  void OnInitProperty(Game::UI::UIWindowProperty&) override {}
  void OnInit() override;
  void OnBeforeShow(const Game::UI::WindowContext& showData) override;
  void OnAfterShow(const Game::UI::WindowContext& showData) override;
  void OnHide(const Game::UI::WindowContext& hideData) override;
  void OnClickCollider(engine::SceneObject& go) override;

  void OnClickModel(engine::SceneObject& go);
  void OnClickPopups(const std::string& button);
  void OnClickConsole(const std::string& button);
  void OfferUnlock(const std::string& name);
  void OnVideoEnd(const std::string& name, bool isRewarded);
  void ShowList(bool shown);

  void LeaveScene(int destination);
  void LeaveForMenu(int destination, const std::string& tab);
  void LeaveForModel(int destination, const std::string& name);

  // What the placer says of its selection.
  void ChoiceModel(engine::SceneObject& model);
  void SetModelName(const std::string& name);
  void ClicktoNull() {}

  // The list and its guide
  void OninitModelUI();
  void AddItem(const std::string& model, float progress);
  void ShowpPropguide(engine::SceneObject& button);
  void CloseProp(engine::SceneObject& ima);
  void DestroyItems();

  std::vector<std::pair<std::string, float>> CanUseModel;  // The listed models and their progress, the furthest first.
  std::map<std::string, Item> items;                       // Of this show, by model.
  std::string CurrentSceneName;
  std::string SelectModel;  // The model placed last.
  std::string currentName;  // The locked model that the popup is about.

  engine::Ref<engine::SceneObject> ScrollView, Content, btn_add, Console, Popup, Popup_noad;
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<TriggerforPopu> triggerforPopu;
  GuideHighlight guide_;
};
