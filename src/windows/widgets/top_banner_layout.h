#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"

// The bar of category tabs above the gallery. It highlights the current tab and scrolls it towards the middle.
// The tabs are made on its first frame and laid out two frames later.
class TopBannerLayout : public engine::Component {
 public:
  // The label that is copied for each tab, usually inactive. It has a SizeFitter, and its first child is a Button.
  // Its position is the first tab's.
  engine::Ref<engine::Label> Item;
  // The parent of the tabs, with its pivot at its left edge and its anchor in the middle of `scrollview`.
  engine::Ref<engine::SceneObject> scrollviewContent;
  // The part of the bar that shows.
  engine::Ref<engine::SceneObject> scrollview;
  float spacing = 10;

  // Makes a tab for each text key.
  void SetContent(const std::vector<std::string>& strings);

  // Highlights a tab, if there is one of that number. For a click it also sends the pagers to that page.
  void OnClick(int count, bool isclick);
  void OnBannerClick(int index) { OnClick(index, false); }

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void AddTab(const std::string& key);
  void LayOutTabs();
  void ScrollTo(const engine::Label& tab);

  std::vector<engine::Ref<engine::Label>> itmes;
  engine::Ref<engine::Label> CurrentItem;
  // The width of `scrollview`.
  float Lenght = 0;
};
