// The list of the models that are still to be placed, and the guide that points at its first.

#include <algorithm>
#include <functional>

#include "engine/core/log.h"
#include "engine/rendering/texture.h"
#include "game/game_manager.h"
#include "windows/scenery/panel_create_scenery.h"
#include "windows/shortcuts.h"

using namespace engine;

namespace {

constexpr float kItemPitch = 202, kListHeight = 219.85f;
constexpr float kPictureSide = 192;
constexpr Vec3 kHandOnItem{0, -50, 0};

// Without a thumbnail the card stays empty.
void ShowThumbnail(Image& image, const std::shared_ptr<Sprite>& thumbnail) {
  image.sprite = thumbnail;
  if (!thumbnail) return;
  const Vec2 size = thumbnail->Size();
  // Scales the longer side to 192 and keeps the proportions: 400 by 300 becomes 192 by 144.
  image.Object().Rectangle().extraSize = size * kPictureSide / std::max(size.x, size.y);
}

}  // namespace

void Panel_CreateScenery::GetUseModel() {
  GameManager& game = GameManager::Instance();
  CanUseModel.clear();
  for (const std::string& model : game.SceneModels) {
    // Models already in the scene's record are left out.
    if (std::ranges::count(game.GetUsesingName(), model) > 0) continue;
    CanUseModel.emplace_back(model, game.pros().contains(model) ? game.pros().at(model) : 0);
  }
  // Stable, so models with equal progress keep their order from SceneModels: 0.2, 1, 0.2 becomes 1
  // and then the two others as they stood.
  std::ranges::stable_sort(CanUseModel, std::greater(), [](const auto& entry) { return entry.second; });
  OninitModelUI();
  game.SaveScene();
}

void Panel_CreateScenery::OninitModelUI() {
  // Leaves room for one item more than there are: four models give 5 * 202 = 1010.
  Content->Rectangle().extraSize = {static_cast<float>(CanUseModel.size() + 1) * kItemPitch, kListHeight};
  for (const auto& [model, progress] : CanUseModel) {
    // An item that UseModel hid is shown again at its old place. The sorted order therefore counts
    // only for items made now, which are added in turn.
    if (SceneObject* item = Content->Find(model)) {
      item->SetActive(true);
    } else {
      AddItem(model, progress);
    }
  }
}

void Panel_CreateScenery::AddItem(const std::string& model, float progress) {
  GameManager& game = GameManager::Instance();
  SceneObject& item = MakeItem("UIPrefabs/Item_Creat_Scenery_Game", *Content);
  RegisterBaseEvent(item);
  // Find, UseModel and OnClickModel look the item up by this name.
  item.SetName(model);

  const auto& unlockStates = game.GetAllunlock();
  // A model without an entry is locked, and so is one with any value other than "Y".
  const bool isLocked = !unlockStates.contains(model) || unlockStates.at(model) != "Y";
  item.ChildAt(1).Require<Image>().SetEnabled(isLocked);
  items[model] = {progress, isLocked};

  Image& grey = item.ChildAt(0).Require<Image>();
  Image& colour = grey.Object().ChildAt(0).Require<Image>();
  const std::shared_ptr<Sprite> thumbnail = game.GetSprite(model);
  ShowThumbnail(grey, thumbnail);
  ShowThumbnail(colour, thumbnail);
  // The coloured picture covers the grey one as far as the progress goes: 0.25 fills a quarter.
  colour.fillAmount = progress;
}

void Panel_CreateScenery::UseModel(const std::string& name) {
  if (name.empty()) return;
  std::vector<std::string>& placed = GameManager::Instance().GetUsesingName();
  // SetModelName and Ok can both pass the same model, so it is added only once.
  if (std::ranges::count(placed, name) == 0) placed.push_back(name);
  if (SceneObject* item = Content->Find(name)) item->SetActive(false);
}

void Panel_CreateScenery::Delect(const std::string& name) {
  Log::Error(">>>>{}", name);
  std::erase(GameManager::Instance().GetUsesingName(), name);
}

void Panel_CreateScenery::DestroyItems() {
  // A guide that is still due starts afresh at the next show, with the same hand.
  if (Content->ChildCount() > 0) CloseProp(Content->ChildAt(0));
  // The hand may still hang on an item, and has to be taken back before the items are destroyed.
  guide_.hand->SetParent(&Object(), Keep::Local);
  for (SceneObject& item : Content->Children()) item.Destroy();
}

void Panel_CreateScenery::ShowpPropguide(SceneObject& button) {
  // Scrolling is off while the guide points, so the item stays put until CloseProp turns it on
  // again.
  scrollRect->SetEnabled(false);
  guide_.hand->SetParent(&button, Keep::World);
  guide_.hand->SetLocalPosition(kHandOnItem);
  guide_.Show(button, *panelCanvas());
}

void Panel_CreateScenery::CloseProp(SceneObject& ima) {
  guide_.Close(ima);
  scrollRect->SetEnabled(true);
}
