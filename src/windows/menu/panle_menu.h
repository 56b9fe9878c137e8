#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rows.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "framework/ui/base_window.h"

class CenterOnTurnPage;

// The home screen: the gallery with its categories, the player's own works, and the scenes. Its lists are built once
// and refreshed at every show. It opens on the scenes when its show data is named "1", and else on the gallery.
//
// The tabs and clicks are in panle_menu.cpp, and the lists in panle_menu_lists.cpp.
class Panle_Menu : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_Menu"};

  // Selects the tab "Gallery", "My Works" or "Scenes". Any other name does nothing.
  void ChoiceMenu(std::string_view name);

  // The labels of the selected tab, and of the others.
  engine::Color color = engine::Color8{70, 0, 89};
  engine::Color color2 = engine::Color8{74, 5, 74};

  // Neither has anything to do.
  void ShowHome(bool) {}
  void OnitDI(int) {}

 private:
  // A model's card, in the gallery or on a category's page. Its object is named after the model.
  class Itme_menu {
   public:
    explicit Itme_menu(engine::SceneObject& card);

    // Reads the model's progress anew.
    void Reflash();
    // As the gallery shows every card, or as the player's works show a finished one.
    void SetLook(bool isFinishedWork) const;

    bool IsStarted() const { return procount > 0; }
    bool IsFinished() const { return procount == 100; }

    engine::Ref<engine::SceneObject> obj;
    // The percentage shown: at most 99.9 until the model is finished.
    float procount = 0;

   private:
    engine::Ref<engine::SceneObject> pros_parent, blocknum;
    engine::Ref<engine::Image> pros, gray, bg, ok, ok_bg;
    engine::Ref<engine::Label> text;
  };

  struct Item_Scenes {
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Label> progressText;
  };

  void OnInitProperty(Game::UI::UIWindowProperty&) override {}
  void OnInit() override;
  void OnBeforeShow(const Game::UI::WindowContext& showData) override;
  void OnClickCollider(engine::SceneObject& go) override;

  // Shows, or hides, the categories' pages and their bar.
  void HidView(bool bl);
  void OnClick_Creat(const engine::SceneObject& go);
  void OpenModel(const std::string& name);

  // Building the lists
  void Init_Creat();
  void Init_Scenes();
  void InitDate();
  void AddGalleryItem(const table::mapinfoDefine& model);
  void InitType();
  void AddCategoryPage(const std::vector<std::string>& models);
  void FitToCards(engine::SceneObject& list, size_t cards) const;

  // Refreshing them
  void Reflashpro();
  void ShowMap();
  void ShowGameingMap();
  void UpdateAllItemScenesProgreess();
  void UpdateItemScenesProgress(const std::string& sceneName, int current, int total);

  engine::Ref<engine::SceneObject> Menubanner, set;
  engine::Ref<engine::Image> bg_gallery, bg_myWork;

  // The strip of pages. Its first page is the whole gallery, which the player's works borrow.
  engine::Ref<engine::SceneObject> parentlist, Maplist, content;
  engine::Ref<engine::GridLayout> grid;
  std::vector<engine::Ref<engine::SceneObject>> viewlist;
  std::vector<Itme_menu> itme_Menus;  // The gallery's cards, in the day's order,
  std::vector<Itme_menu> allmap;      // and their copies on the other pages.
  std::map<std::string, engine::Ref<engine::SceneObject>> namekey;

  engine::Ref<engine::SceneObject> Scenes, Content_Creat;
  engine::Ref<CenterOnTurnPage> centerOnTurnPage;
  std::map<std::string, Item_Scenes> all_ItemScenes;
};
