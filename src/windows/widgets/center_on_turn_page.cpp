/*
 * Turns a horizontal scroll view into a pager. A finished drag, SetPoint and SetPointClick each
 * settle the index, GlideToIndex turns it into a target position, and OnFrame eases the view there
 * until it arrives. OnitUI has to run first, since it fills the page positions that clamping and
 * gliding read.
 */
#include "windows/widgets/center_on_turn_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/game_respons.h"
#include "engine/core/log.h"
#include "engine/tasks/clock.h"

using namespace engine;

namespace {

// Both are shares of the whole scroll range.
constexpr float kShortestTurn = 0.01f;
constexpr float kArrivalDistance = 0.001f;

}  // namespace

void CenterOnTurnPage::OnitUI() {
  scrollRect = Object().Require<ScrollView>();
  // The wheel would leave the view between two pages.
  scrollRect->wheelStep = 0;

  const int pages = scrollRect->content->ChildCount();
  const float width = scrollRect->ViewportSize().x;
  Log::Info("{} {}", width, width * pages);
  pageProgressList.assign(std::max(pages, 1), 0);
  // Pages spread evenly from 0 to 1: with five pages, page 3 rests at 3 / 4 = 0.75. A single page
  // skips the loop, so the division never meets zero.
  for (int page = 1; page < pages; ++page) pageProgressList[page] = static_cast<float>(page) / (pages - 1);

  // Removing first leaves one subscription however often OnitUI runs.
  GameRespons::SetPoint.Remove(this, &CenterOnTurnPage::SetPointClick);
  GameRespons::SetPoint.Add(this, &CenterOnTurnPage::SetPointClick);
}

int CenterOnTurnPage::SetPoint(int aix) {
  const int wanted = index - aix;
  index = ClampToPages(wanted);
  // With three pages and index 2, an `aix` of -1 wants page 3, which clamps to 2. The mismatch
  // means the end was reached, so neither the dots nor the view change.
  if (index == wanted) {
    LightDot();
    GlideToIndex();
  }
  return index;
}

void CenterOnTurnPage::SetPointClick(int count) {
  if (count == ClampToPages(count)) index = count;
  GlideToIndex();
}

void CenterOnTurnPage::OnFrame() {
  if (isDrag || !targetP) return;
  // At Speed 30 and a frame of 1/60 s the view covers half of what is left, so it would only creep
  // closer; the arrival distance lets it land exactly and stop.
  const float position = Lerp(scrollRect->NormalizedPosition().x, *targetP, Speed * Clock::Delta());
  const bool hasArrived = std::abs(position - *targetP) < kArrivalDistance;
  scrollRect->SetHorizontalPosition(hasArrived ? *targetP : position);
  if (hasArrived) targetP.reset();
}

// A drag that is under way will not be told its end.
void CenterOnTurnPage::OnDisable() {
  if (std::exchange(isDrag, false)) GlideToIndex();
}

void CenterOnTurnPage::OnBeginDrag(PointerEvent&) {
  isDrag = true;
  vic = scrollRect->NormalizedPosition().x;
}

void CenterOnTurnPage::OnEndDrag(PointerEvent&) {
  isDrag = false;
  const float travel = scrollRect->NormalizedPosition().x - vic;
  // However far the drag went, it turns one page at most, and a shorter one glides back to the
  // current page.
  if (std::abs(travel) > kShortestTurn) index += travel > 0 ? 1 : -1;
  index = ClampToPages(index);
  LightDot();
  GlideToIndex();
  if (leadsTabs) GameRespons::OnBannerClick(index);
}

int CenterOnTurnPage::ClampToPages(int page) const {
  return std::max(0, std::min(page, static_cast<int>(pageProgressList.size()) - 1));
}

void CenterOnTurnPage::GlideToIndex() {
  if (!pageProgressList.empty()) targetP = pageProgressList[ClampToPages(index)];
}

void CenterOnTurnPage::LightDot() {
  for (int page = 0; page < std::ssize(points); ++page) points[page]->color = page == index ? color_W : color_black;
}
