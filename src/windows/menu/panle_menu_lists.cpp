// The menu's lists: how they are built, and how they follow the player's progress.

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "data/tables/excel_data_mgr.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "game/game_manager.h"
#include "windows/menu/daily_order.h"
#include "windows/menu/panle_menu.h"
#include "windows/shortcuts.h"
#include "windows/widgets/center_on_turn_page.h"
#include "windows/widgets/localization_text.h"

using namespace engine;

namespace {

// FitToCards turns a number of cards into rows with this, so it has to agree with how the grid
// lays the cards out.
constexpr size_t kColumns = 2;
// A page's height on a square screen; it grows with the screen's.
constexpr int kPageHeight = 787;
// The player's works are put this far up; where the list comes to rest is the scroll view's affair.
constexpr float kWorksLift = 500;

constexpr float kSceneWidth = 900, kSceneListMargin = 30, kSceneListHeight = 1111;

const table::Table& Tables() { return ExcelDataMgr::Instance().Config(); }

}  // namespace

// A model's card

Panle_Menu::Itme_menu::Itme_menu(SceneObject& card)
    : obj(card),
      pros_parent(card.Child("pro")),
      blocknum(card.Child("blocknum")),
      pros(card.Require<Image>("pro/pro")),
      gray(card.Require<Image>("modle/modle")),
      bg(card.Require<Image>("bg")),
      ok(card.Require<Image>("ok")),
      ok_bg(card.Require<Image>("ok/ok_bg")),
      text(card.Require<Label>("pro/Text")) {}

// Finds the model by the name of the card's object, so the card must be named before this runs. A
// model without an entry shows "0%", while one that was opened but has no progress yet shows
// "0.0%".
void Panle_Menu::Itme_menu::Reflash() {
  const auto& progressByModel = GameManager::Instance().pros();
  const auto entry = progressByModel.find(obj->Name());
  const bool wasOpened = entry != progressByModel.end();
  const float progress = wasOpened ? Clamp01(entry->second) : 0;

  // Goes through whole tenths, so 456 becomes 45.6. A full 1000 divides to exactly 100, which lets
  // IsFinished compare with ==. Progress that comes to 0 tenths does not count as started.
  procount = static_cast<float>(TenthsOfPercent(progress)) / 10;
  pros->fillAmount = gray->fillAmount = progress;
  text->SetText(wasOpened ? fmt::format("{:.1f}%", procount) : "0%");
  // The bar and its label give way once the model is finished.
  pros_parent->SetActive(!IsFinished());
}

// Sets each part both ways, because the gallery and the player's works share the same cards and
// each has to undo the other's look.
void Panle_Menu::Itme_menu::SetLook(bool isFinishedWork) const {
  ok->SetEnabled(isFinishedWork);
  bg->SetEnabled(!isFinishedWork);
  ok_bg->SetEnabled(!isFinishedWork);
  blocknum->SetActive(!isFinishedWork);
}

// The gallery and its categories

void Panle_Menu::InitDate() {
  // Passed by reference: on the first start, or when the stored date cannot be read, today's date
  // is written into the game's data here.
  const int day = DaysSinceFirstStart(GameManager::Instance().GetimeforGame().gameStartTime);
  // The day's order drives the outer loop, so the cards are made in that order. A model whose
  // ListIndex is not in the day's row gets no card, and so cannot appear on a category's page
  // either.
  for (const int listIndex : OrderOfDay(Tables().DateSequence, day)) {
    for (const table::mapinfoDefine& model : Tables().mapinfo) {
      if (model.ListIndex == listIndex) AddGalleryItem(model);
    }
  }
  // Has to come after the gallery is built, since the categories' pages are filled with copies of
  // its cards.
  InitType();
}

void Panle_Menu::AddGalleryItem(const table::mapinfoDefine& model) {
  SceneObject& card = MakeItem("UIPrefabs/item_map", *content);
  card.SetName(model.ModleNamne);
  const auto thumbnail = GameManager::Instance().GetSprite(model.ModleNamne);
  // Both pictures get the same sprite. The inner one lies within the outer and is the one whose
  // fill Reflash sets to the progress.
  for (const char* path : {"modle", "modle/modle"}) {
    Image& picture = card.Require<Image>(path);
    picture.sprite = thumbnail;
    picture.SetNativeSize();
  }
  card.Require<Label>("blocknum/Text").SetText(model.BoxTotal);
  itme_Menus.emplace_back(card);
  // Should two rows share a name, the first card stays in the map and is the one copied to the
  // categories' pages.
  namekey.try_emplace(model.ModleNamne, card);
}

void Panle_Menu::InitType() {
  const std::vector<table::sortinfoDefine>& categories = Tables().sortinfo;
  GridLayout& pages = parentlist->Require<GridLayout>();
  // On a screen of 1080 by 1920 the height comes to 1920 * 787 / 1080, about 1399.
  pages.cellSize = {RootCanvas::kWidth, Device::Screen().y * kPageHeight / Device::Screen().x};
  // The strip is stretched over the pager, which makes the room for the first page.
  const auto furtherPages = static_cast<float>(std::max<size_t>(categories.size(), 1) - 1);
  // Five categories widen the strip by four pages, each with its spacing. The max above keeps an
  // empty table at 0, where size() - 1 would wrap round to a huge number.
  parentlist->Rectangle().extraSize = {(pages.cellSize.x + pages.spacing.x) * furtherPages, pages.cellSize.y};

  // The first category stands for the whole gallery, which already has its page, so rows of its
  // type add none. With no categories the body does not run, and front() is not called on an empty
  // vector.
  for (const table::sortinfoDefine& category : categories) {
    if (category.type != categories.front().type) AddCategoryPage(Split(category.ModelName, ','));
  }
}

void Panle_Menu::AddCategoryPage(const std::vector<std::string>& models) {
  SceneObject& page = MakeItem("UIPrefabs/Scroll View", *parentlist);
  // HidView shows and hides the pages by this list. The gallery's own page is not in it and is
  // switched through Maplist.
  viewlist.push_back(page);
  SceneObject& list = page.Child("Viewport/Content");
  FitToCards(list, models.size());
  for (const std::string& model : models) {
    if (!namekey.contains(model)) {
      Log::Error("空的mapitem");
      continue;
    }
    SceneObject& card = namekey.at(model)->Copy(&list);
    // Reflash and OpenModel go by the object's name, so the copy must bear the model's name just
    // as the original does.
    card.SetName(model);
    allmap.emplace_back(card);
  }
}

void Panle_Menu::FitToCards(SceneObject& list, size_t cards) const {
  // Rounds up: 7 cards give (7 + 1) / 2 = 4 rows, 8 also give 4, and 0 give none. Each row takes a
  // cell's height and one spacing.
  const size_t rows = (cards + kColumns - 1) / kColumns;
  list.Rectangle().extraSize = {grid->cellSize.x, (grid->cellSize.y + grid->spacing.y) * static_cast<float>(rows)};
}

void Panle_Menu::Reflashpro() {
  for (Itme_menu& item : itme_Menus) item.Reflash();
  for (Itme_menu& item : allmap) item.Reflash();
}

void Panle_Menu::ShowMap() {
  // Undoes what ShowGameingMap did to the shared cards: all are shown again and put back in the
  // order of itme_Menus, which is the day's order.
  for (int index = 0; const Itme_menu& item : itme_Menus) {
    item.obj->SetActive(true);
    item.obj->SetSiblingIndex(index++);
    item.SetLook(false);
  }
  for (const Itme_menu& item : allmap) item.SetLook(false);
  FitToCards(*content, Tables().mapinfo.size());
}

void Panle_Menu::ShowGameingMap() {
  // Holds pointers, so sorting changes only the order on the screen and leaves itme_Menus in the
  // day's order for ShowMap to restore.
  std::vector<const Itme_menu*> works;
  for (const Itme_menu& item : itme_Menus) {
    item.obj->SetActive(item.IsStarted());
    item.SetLook(item.IsFinished());
    if (item.IsStarted()) works.push_back(&item);
  }
  // The furthest along first, but the finished ones last.
  std::ranges::stable_sort(works, std::greater(), [](auto* work) { return work->IsFinished() ? 0 : work->procount; });
  // Finished works were sorted as 0, below any started one: 100, 40 and 75.5 come out as 75.5, 40
  // and 100. Equal ones keep the day's order, as the sort is stable.
  for (int index = 0; const Itme_menu* work : works) work->obj->SetSiblingIndex(index++);

  // Only the started works are visible, so the list shrinks to their rows; ShowMap sets the full
  // size again.
  FitToCards(*content, works.size());
  AnchoredRect& list = content->Rectangle();
  list.SetAnchoredPosition(list.AnchoredPosition() + Vec2(0, kWorksLift));
}

// The scenes

void Panle_Menu::Init_Creat() {
  centerOnTurnPage = Scenes->Require<CenterOnTurnPage>("Scroll_Scenes");
  Content_Creat = Scenes->Child("Scroll_Scenes/Viewport/Content");
}

void Panle_Menu::Init_Scenes() {
  const std::vector<table::sceneinfoDefine>& scenes = Tables().sceneinfo;
  // Four scenes give a width of 4 * 900 + 30 = 3630.
  Content_Creat->Rectangle().extraSize = {static_cast<float>(scenes.size()) * kSceneWidth + kSceneListMargin,
                                          kSceneListHeight};
  for (const table::sceneinfoDefine& scene : scenes) {
    SceneObject& card = MakeItem("UIPrefabs/Item_Scenes", *Content_Creat);
    // The scene's name does several jobs: a click on the card passes it to InitScene, the caption
    // uses it as its text key, and the progress is filed under it.
    card.SetName(scene.SceneName);
    card.Require<LocalizationText>("Text").SetKeyString(scene.SceneName);
    card.Require<Image>("item_Scene_bg/Image").sprite = GameManager::Instance().GetSprite_Scene(scene.SceneName);
    all_ItemScenes[scene.SceneName] = {card.Require<Image>("ProgressItem/Image"),
                                       card.Require<Label>("ProgressItem/Text")};
  }
  MakeItem("UIPrefabs/Item_Scenes_Coming", *Content_Creat);
  // The pager is set up last, when the strip holds all its cards.
  centerOnTurnPage->OnitUI();
}

void Panle_Menu::UpdateAllItemScenesProgreess() {
  for (const table::sceneinfoDefine& scene : Tables().sceneinfo) {
    // Set to 0 for each scene, so that no figures carry over from the one before.
    int current = 0, total = 0;
    GameManager::Instance().GetSceneProgress(scene.SceneName, current, total);
    UpdateItemScenesProgress(scene.SceneName, current, total);
  }
}

void Panle_Menu::UpdateItemScenesProgress(const std::string& sceneName, int current, int total) {
  // at() throws for a scene without a card. Init_Scenes made one for each row of the same table,
  // so it must have run first.
  const Item_Scenes& item = all_ItemScenes.at(sceneName);
  // A scene with a total of 0 gets an empty bar instead of a division by zero; 3 of 12 fills a
  // quarter and reads "3/12".
  item.progressImg->fillAmount = total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0;
  item.progressText->SetText(fmt::format("{0}/{1}", current, total));
}
