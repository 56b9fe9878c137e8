#pragma once

#include "engine/core/math.h"
#include "engine/ui/element.h"

namespace engine {

class Camera;

// Groups the graphics on and below its object, down to the next canvas. Graphics are drawn parents first and in the
// order of siblings, and only below a RootCanvas.
class Canvas : public Element {
 public:
  // With its own sorting a canvas is drawn above all of a lower order, wherever it hangs, and no Clip above it cuts
  // it. Without, it is drawn in its place in the tree.
  bool hasOwnSorting = false;
  int sortingOrder = 0;

  // The topmost canvas on the way up, which may be this one.
  Canvas& Root();
  bool IsRoot() { return &Root() == this; }

  void Describe(ElementTraits& traits) const override { traits.canvas = this; }
};

// A canvas that covers the screen. It sizes its own rectangle: kWidth units wide, and as high as the screen's shape
// makes that. There may be several, and all their canvases share one range of sorting orders.
class RootCanvas : public Canvas {
 public:
  static constexpr float kWidth = 1080;

  static Vec2 Size();
  static float PixelsPerUnit();

  // Optional. It is made to see exactly the canvas, with one world unit to a canvas unit, so that its conversions lead
  // between screen points and the world positions of interface objects.
  Ref<Camera> camera;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Interface;
  void FitScreen();
};

// Lets the graphics of the canvas on the same object be touched. Each canvas needs its own, also a nested one.
class Raycaster : public Element {
 public:
  void Describe(ElementTraits& traits) const override { traits.hasRaycaster = true; }
};

}  // namespace engine
