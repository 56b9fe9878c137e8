/*
 * Collects texts and buttons in a list during a frame and paints them in the order in which they
 * were asked for. Button answers at once from the present input and does not wait for the
 * painting. The list has to be cleared before each new frame, or the old items would be drawn
 * again.
 */
#include "engine/ui/overlay.h"

#include <vector>

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/drawing/painter.h"
#include "engine/ui/text/text_block.h"

namespace engine {
namespace {

constexpr Color kButtonColor = Color::Grey(0.2f).WithAlpha(0.8f);
constexpr Color kHeldButtonColor = Color::Grey(0.4f).WithAlpha(0.8f);

struct Item {
  Rect area;
  std::string text;
  TextStyle style;
  Color color;
  Color background = kTransparent;
};

std::vector<Item> items;

}  // namespace

void Overlay::Label(const Rect& area, std::string text, float fontSize, Color color, Color background) {
  items.push_back({area, std::move(text), {.size = fontSize, .alignment = kTopLeft}, color, background});
}

bool Overlay::Button(const Rect& area, std::string text, float fontSize) {
  const bool isUnderPointer = area.Contains(Input::PointerPosition());
  const Color background = isUnderPointer && Input::PointerHeld() ? kHeldButtonColor : kButtonColor;
  items.push_back({area, std::move(text), {.size = fontSize}, kWhite, background});
  // The place of the release decides, wherever the press began.
  return isUnderPointer && Input::PointerReleased();
}

void Overlay::Clear() { items.clear(); }

void Overlay::Paint(FlatGeometry& geometry) {
  // The placement keeps its default identity matrix, so an item's area is already in screen
  // pixels.
  Painter painter(geometry, {.clip = {Vec2(0), Device::Screen()}});
  for (const Item& item : items) {
    // The background goes first so that it lies under the text.
    if (item.background.a > 0) painter.Draw(Polygon(item.area), item.background);
    TextBlock(item.text, item.style, item.area.Size()).Paint(painter, item.area, item.color);
  }
}

}  // namespace engine
