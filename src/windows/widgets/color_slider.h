#pragma once

#include <memory>

#include "engine/rendering/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer/handlers.h"

// A colour picker whose handle follows the pointer along an arc around the middle of its rectangle.
class ColorSlider : public engine::Component,
                    public engine::PointerEnterHandler,
                    public engine::PointerExitHandler,
                    public engine::PointerDownHandler,
                    public engine::PointerUpHandler {
 public:
  // The colours to pick from, one pixel to a unit of the rectangle.
  std::shared_ptr<engine::Texture> heatMapImage;
  // Its starting distance from the middle is the arc's radius.
  engine::Ref<engine::Image> handleButton;
  engine::Ref<engine::Label> showColor;
  // How far inside the arc the pointer still moves the handle.
  float ignoreInTouchRadiusHandleOffset = 10;
  // The ends of the arc, in degrees from the left over the top.
  float firstAngle = 30;
  float secondAngle = 150;

  // The last colour picked.
  engine::Color8 outputColor;

  engine::Color8 GetHeatMapColor(int x, int y);
  // Puts the handle back where it started.
  void ReSet();

  void OnFirstFrame() override;
  void OnPointerEnter(engine::PointerEvent&) override;
  void OnPointerExit(engine::PointerEvent&) override;
  void OnPointerDown(engine::PointerEvent&) override { isPointerDown = true; }
  void OnPointerUp(engine::PointerEvent&) override { isPointerDown = false; }

 private:
  engine::Task TrackPointer();
  void PickColor(engine::Vec2 point);
  void MoveHandle(engine::Vec2 point);

  bool isPointerDown = false;
  float circleRadius = 0;
  engine::Vec3 handleButtonLocation{0};
  // The handle's angle, which lags behind the pointer's.
  float tempAngle = 30;
  float width = 0;
  float height = 0;
};
