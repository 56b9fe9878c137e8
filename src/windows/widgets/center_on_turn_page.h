#pragma once

#include <optional>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"

// Makes the horizontal scroll view on its object come to rest on whole pages. Every child of the content is a page.
// All pagers follow GameRespons::SetPoint, whichever window they are in.
class CenterOnTurnPage : public engine::Component, public engine::BeginDragHandler, public engine::EndDragHandler {
 public:
  // One dot for each page, or none.
  std::vector<engine::Ref<engine::Image>> points;
  engine::Color color_W = engine::kWhite;
  engine::Color color_black = engine::kWhite.WithAlpha(0.5f);
  float Speed = 30;
  // Whether the end of a drag lights the category tab of the new page. Only the gallery's pager has tabs: the
  // others' pages are no categories.
  bool leadsTabs = false;

  // The current page, from 0.
  int index = 0;

  // Counts the pages and starts to listen. The first frame does this too.
  void OnitUI();

  // Goes back by `aix` pages, so -1 is the next page, and gives the new index. Past either end nothing moves.
  int SetPoint(int aix);
  // Goes to that page, or back to the current one when there is no such page. The dots stay as they are.
  void SetPointClick(int count);

  void OnFirstFrame() override { OnitUI(); }
  void OnFrame() override;
  void OnDisable() override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;

 private:
  int ClampToPages(int page) const;
  void GlideToIndex();
  void LightDot();

  engine::Ref<engine::ScrollView> scrollRect;
  std::vector<float> pageProgressList;
  bool isDrag = false;
  // Normalised positions: where the pager is gliding to, and where the drag began.
  std::optional<float> targetP;
  float vic = 0;
};
