/*
 * Fills in one paintable cell, compares cells for sorting and switches the parts of a cell's quad
 * together.
 */
#include "common/scene_box.h"

#include <utility>

using namespace engine;

namespace {

// The difference of two truth values: 5 against 3 gives 1 - 0 = 1, and equal values give 0.
int Compare(auto own, auto other) { return (own > other) - (own < other); }

}  // namespace

// The weighted sum fills all three components of colorGary: pure red (1, 0, 0) becomes 0.22 in
// each.
SceneBox::SceneBox(std::string number, Color8 color, Vec3 pos, Ref<SceneObject> boxtran, Ref<Component> text, int hight,
                   int IsColouring, int id, Ref<Component> collider, Ref<Component> meshRenderer, Vec3 greySource)
    : number(std::move(number)),
      color(color),
      pos(pos),
      boxtran(std::move(boxtran)),
      IsColouring(IsColouring),
      text(std::move(text)),
      hight(hight),
      id(id),
      collider(std::move(collider)),
      meshRenderer(std::move(meshRenderer)),
      colorGary(glm::dot(greySource, vector3)) {}

int SceneBox::CompareTo(const SceneBox& other) const { return Compare(pos.z, other.pos.z); }

int SceneBox::CopareToadjacent(const SceneBox& other) const { return Compare(adjacent, other.adjacent); }

void SceneBox::SetAcitve_byMeSh(bool on) {
  for (Component* part : {meshRenderer.Get(), collider.Get(), text.Get()}) {
    // A cell may lack any of the three parts.
    if (part) part->SetEnabled(on);
  }
}
