/*
 * Helpers for the object tree of the interface: searching by name, attaching children, and
 * ordering canvases. The depth functions all build on GetSortedPanel, which collects the canvases
 * of a subtree in ascending sorting order, so its first and last entries are the lowest and
 * highest. AddBgColliderToTarget combines most of the others to place a mask behind a window's
 * content.
 */
#include "framework/ui/ui_tools.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "framework/pools/list_pool.h"

using namespace engine;

namespace Game::UI::Core {
namespace {

constexpr char kMaskName[] = "_WindowBg";

using CanvasList = ListPool<Canvas*>::Loan;

Canvas* OutermostPanel(SceneObject* target, bool isMax, bool includeInactive) {
  const CanvasList panels;
  UITools::GetSortedPanel(target, includeInactive, *panels);
  if (panels->empty()) return nullptr;
  return isMax ? panels->back() : panels->front();
}

}  // namespace

SceneObject* UITools::FindUIRoot(const SceneObject* target) {
  Canvas* nearest = target ? target->GetAbove<Canvas>() : nullptr;
  return nearest ? &nearest->Root().Object() : nullptr;
}

SceneObject* UITools::FindDeepChild(const SceneObject* target, std::string_view childName) {
  if (!target || childName.empty()) return nullptr;
  // The search goes depth first: a match deep under the first child is returned before a nearer
  // one under the second.
  SceneObject* found = target->Find(childName);
  for (int i = 0; !found && i < target->ChildCount(); ++i) found = FindDeepChild(&target->ChildAt(i), childName);
  return found;
}

void UITools::AddChildToTarget(SceneObject* target, SceneObject* child, bool resetPosition, bool setLayerFromParent) {
  if (!target || !child) return;
  // The local values are kept on reparenting, so without the reset below the child takes the same
  // offset, rotation and scale relative to its new parent.
  child->SetParent(target, Keep::Local);
  if (resetPosition) {
    child->SetLocalScale({1, 1, 1});
    child->SetLocalPosition({0, 0, 0});
    child->SetLocalRotation(kNoRotation);
  }
  if (setLayerFromParent) SetLayer(child, target->Layer());
}

void UITools::SetLayer(SceneObject* target, int layer) {
  if (target) target->Walk(Include::Inactive, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void UITools::SetLayer(SceneObject* target, std::string_view layerName) {
  // A negative number means that no layer has the name.
  if (const int layer = LayerNamed(layerName); layer >= 0) SetLayer(target, layer);
}

void UITools::FillInCanvas(SceneObject* t) {
  if (t) t->Rectangle().Fill();
}

void UITools::GetSortedPanel(SceneObject* target, bool includeInactive, std::vector<Canvas*>& panelList) {
  if (!target) return;
  // Old entries of the caller's list are dropped, but a null target returns before this and leaves
  // the list untouched.
  panelList.clear();
  target->Walk(includeInactive ? Include::Inactive : Include::ActiveOnly, [&](const SceneObject& object) {
    if (Canvas* canvas = object.Get<Canvas>()) panelList.push_back(canvas);
  });
  // Stable, so that of equals a parent stays below its children.
  std::ranges::stable_sort(panelList, {}, &Canvas::sortingOrder);
}

SceneObject* UITools::GetPanelDepthMaxMin(SceneObject* target, bool isMax, bool includeInactive) {
  const Canvas* panel = OutermostPanel(target, isMax, includeInactive);
  return panel ? &panel->Object() : nullptr;
}

int UITools::GetTargetMaxPanelDepth(SceneObject* obj, bool includeInactive) {
  const Canvas* panel = OutermostPanel(obj, true, includeInactive);
  return panel ? panel->sortingOrder : -1;
}

void UITools::SetTargetMinPanelDepth(SceneObject* target, int minDepth) {
  const CanvasList panels;
  GetSortedPanel(target, true, *panels);
  // Numbers are handed out without gaps, so ties are split and distances are lost: orders 3, 3 and
  // 10 with a `minDepth` of 20 become 20, 21 and 22.
  for (Canvas* panel : *panels) panel->sortingOrder = minDepth++;
}

UITools::BgCollider UITools::AddBgColliderToTarget(SceneObject* target, bool isTransparent, float alpha) {
  if (!target) return {};
  // The name marks the mask, so a second call returns the first one with isNew false and ignores
  // the transparency and alpha given now.
  if (SceneObject* existing = FindDeepChild(target, kMaskName)) return {existing, false};

  // Inactive canvases count too. Without any canvas the mask goes straight under the target.
  SceneObject* lowest = GetPanelDepthMaxMin(target, false, true);
  SceneObject& mask = SceneObject::Create(kMaskName);
  AddChildToTarget(lowest ? lowest : target, &mask, true, true);
  // The first sibling is drawn before the others, which puts the mask behind them.
  mask.SetSiblingIndex(0);
  // A transparent mask still gets its Image, only with an alpha of 0.
  mask.Add<Image>().color = kBlack.WithAlpha(isTransparent ? 0 : alpha);
  // Has to follow the attachment, because the mask is stretched over the parent it has by then.
  FillInCanvas(&mask);
  return {&mask, true};
}

}  // namespace Game::UI::Core
