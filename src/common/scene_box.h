#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

// One paintable cell of the open model: what ties its record in the cell file to the invisible quad that taps hit and
// to its square on the painting face.
struct SceneBox {
  // How much red, green and blue add to a grey value.
  static constexpr engine::Vec3 vector3{0.22f, 0.707f, 0.071f};

  // `greySource` is the cell's red, green and blue, each from 0 to 1.
  SceneBox(std::string number, engine::Color8 color, engine::Vec3 pos, engine::Ref<engine::SceneObject> boxtran,
           engine::Ref<engine::Component> text, int hight, int IsColouring, int id,
           engine::Ref<engine::Component> collider, engine::Ref<engine::Component> meshRenderer,
           engine::Vec3 greySource);

  // -1, 0 or 1 as this cell's z, or its count of neighbours, is less than, equal to or greater than the other's.
  int CompareTo(const SceneBox& other) const;
  int CopareToadjacent(const SceneBox& other) const;

  // The painting face draws the numbers, so these leave the quad's own text alone.
  void SetTextActive(bool /*active*/) {}
  void SetTextNum(const std::string& /*text*/) {}
  void SetTextCol(engine::Color /*color*/) {}

  // Switches the quad's renderer, its collider and its text together.
  void SetAcitve_byMeSh(bool on);

  std::string number;  // The colour's number, in decimal.
  engine::Color8 color;
  engine::Vec3 pos;  // In the world. The whole parts of x and y address the square on the painting face.
  engine::Ref<engine::SceneObject> boxtran;  // The quad.
  int IsColouring;                           // 1 once painted, else 0.
  engine::Ref<engine::Component> text;       // What draws the number inside the quad, if anything does.
  int hight;                                 // The layer.
  int id;                                    // Names the cell in the saved progress and in the painting order.
  engine::Ref<engine::Component> collider;   // Enabled while the cell can be painted.
  engine::Ref<engine::Component> meshRenderer;
  int adjacent = 0;        // For the magnifier: how many other candidates lie right beside this one.
  engine::Vec3 colorGary;  // The grey value, in all three components.
  int unpaintedSlot = -1;  // Where the game lists it among the unpainted cells of its number, while it is listed.
};
