#include "drive/elements.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer/handlers.h"
#include "engine/ui/pointer/pointer_system.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_view.h"

namespace drive {
namespace {

using namespace engine;

// Longer than the time in which the game ignores a second click.
constexpr double kTapSeconds = 0.15;

constexpr int kMostSwipes = 60;
// A swipe goes over at most this share of the viewport. A shorter one than kShortestSwipe could count as a tap.
constexpr float kLongestSwipe = 0.7f;
constexpr float kShortestSwipe = 4 * PointerSystem::kDragThreshold;
constexpr int kSwipeFrames = 8;
// The finger rests before it lifts, so that the content does not coast on.
constexpr double kRestSeconds = 0.3;
constexpr double kSettleSeconds = 3;
constexpr float kStillPixels = 0.1f;

std::string PlainName(std::string_view name) { return ReplaceAll(name, kCopySuffix, ""); }

std::vector<std::string> NamesIn(std::string_view path) { return Split(PlainName(path), '/'); }

bool HasNames(const SceneObject& element, std::span<const std::string> names) {
  if (PlainName(element.Name()) != names.back()) return false;
  size_t unmatched = names.size() - 1;
  for (const SceneObject* above = element.Parent(); above && unmatched > 0; above = above->Parent()) {
    if (PlainName(above->Name()) == names[unmatched - 1]) --unmatched;
  }
  return unmatched == 0;
}

// The active elements, whether they show or not.
std::vector<SceneObject*> FindAll(std::string_view path) {
  const std::vector<std::string> names = NamesIn(path);
  std::vector<SceneObject*> found;
  const auto visit = [&](auto& self, SceneObject& object, bool isInInterface) -> void {
    if (!object.IsActiveInScene()) return;
    isInInterface = isInInterface || object.Get<RootCanvas>();
    if (isInInterface && object.FindRectangle() && HasNames(object, names)) found.push_back(&object);
    for (SceneObject& child : object.Children()) self(self, child, isInInterface);
  };
  for (SceneObject& root : Scene::Roots()) visit(visit, root, false);
  return found;
}

bool Shows(const SceneObject* element) { return VisibleRect(*element).has_value(); }

Vec2 CentreOf(const SceneObject& element) { return ScreenRect(element).Center(); }

bool IsInView(const SceneObject& element) {
  const std::optional<Rect> visible = VisibleRect(element);
  return visible && visible->Contains(CentreOf(element));
}

// What would take a touch at the element's centre away from it, or null.
SceneObject* Obstacle(SceneObject& element) {
  SceneObject* hit = PointerSystem::Raycast(CentreOf(element));
  if (!hit || hit->IsWithin(element) || element.IsWithin(*hit)) return nullptr;
  const SceneObject* handler = FindHandler<ClickHandler>(hit);
  return handler && handler == FindHandler<ClickHandler>(&element) ? nullptr : hit;
}

struct Swipe {
  Vec2 from, to;
  // The element lies beyond the viewport in the swipe's direction.
  bool isNeeded;
};

// The swipe that brings the element towards the middle of the view, if a finger can make it.
std::optional<Swipe> SwipeIn(const ScrollView& view, const SceneObject& element) {
  const std::optional<Rect> viewport = VisibleRect(view.viewport ? *view.viewport : view.Object());
  if (!viewport) return std::nullopt;
  const Vec2 axes(view.scrollsHorizontally, view.scrollsVertically);
  const Vec2 way = (viewport->Center() - CentreOf(element)) * axes;
  const Vec2 step = glm::clamp(way, -viewport->Size() * kLongestSwipe, viewport->Size() * kLongestSwipe);
  const Vec2 from = viewport->Center() - step / 2.0f;
  const SceneObject* touched = PointerSystem::Raycast(from);
  if (glm::length(step) < kShortestSwipe || !touched || !touched->IsWithin(view.Object())) return std::nullopt;
  return Swipe{from, from + step, glm::any(glm::greaterThanEqual(glm::abs(way), viewport->Size() / 2.0f))};
}

// In the outermost view that hides the element; with none, in the innermost, to get it out from under something.
std::optional<Swipe> NextSwipe(const SceneObject& element) {
  std::optional<Swipe> chosen;
  for (const SceneObject* above = element.Parent(); above; above = above->Parent()) {
    const ScrollView* view = above->Get<ScrollView>();
    const std::optional<Swipe> swipe = view && view->IsLive() ? SwipeIn(*view, element) : std::nullopt;
    if (swipe && (swipe->isNeeded || !chosen)) chosen = swipe;
  }
  return chosen;
}

void Perform(Driver& driver, const Swipe& swipe) {
  driver.Press(swipe.from);
  for (int frame = 1; frame <= kSwipeFrames; ++frame) {
    driver.MoveTo(Lerp(swipe.from, swipe.to, static_cast<float>(frame) / kSwipeFrames));
  }
  driver.RunSeconds(kRestSeconds);
  driver.Lift();
}

void LetSettle(Driver& driver, const Ref<SceneObject>& element) {
  for (int frame = 0; frame < kSettleSeconds * Driver::kFramesPerSecond; frame += 2) {
    const Vec2 before = CentreOf(*element);
    driver.RunFrames(2);
    if (glm::distance(before, CentreOf(*element)) < kStillPixels) return;
  }
}

void ScrollIntoView(Driver& driver, const Ref<SceneObject>& element) {
  for (int swipes = 0; swipes < kMostSwipes && !CanBeTapped(&*element); ++swipes) {
    const std::optional<Swipe> swipe = NextSwipe(*element);
    if (!swipe) return;
    const Vec2 before = CentreOf(*element);
    Perform(driver, *swipe);
    LetSettle(driver, element);
    if (glm::distance(before, CentreOf(*element)) < 1) return;
  }
}

}  // namespace

std::string PathOf(const SceneObject& element) { return PlainName(element.Path()); }

bool Matches(const SceneObject& element, std::string_view path) { return HasNames(element, NamesIn(path)); }

bool IsVisible(std::string_view path) { return std::ranges::any_of(FindAll(path), Shows); }

bool CanBeTapped(SceneObject* element) { return IsInView(*element) && !Obstacle(*element); }

void Tap(Driver& driver, std::string_view path) {
  const std::vector<SceneObject*> matches = FindAll(path);
  if (matches.empty()) throw DriveError("nothing matches {}", path);
  // Of several, the one that is the least trouble to reach.
  const auto trouble = [](SceneObject* element) {
    if (CanBeTapped(element)) return 0;
    const std::optional<Swipe> swipe = NextSwipe(*element);
    return !swipe ? 3 : swipe->from.x == swipe->to.x ? 1 : 2;
  };
  Tap(driver, *std::ranges::min(matches, {}, trouble));
}

void Tap(Driver& driver, SceneObject& target) {
  const Ref<SceneObject> element = target;
  ScrollIntoView(driver, element);
  if (!IsInView(*element)) throw DriveError("{} is not in view", PathOf(*element));
  if (const SceneObject* obstacle = Obstacle(*element)) {
    throw DriveError("{} would take the touch that is meant for {}", PathOf(*obstacle), PathOf(*element));
  }
  driver.Press(CentreOf(*element));
  driver.Lift();
  driver.RunSeconds(kTapSeconds);
}

}  // namespace drive
