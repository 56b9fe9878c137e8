// The boxes that mark a selected model.

#include <optional>

#include "game/scenery/square_column.h"

using namespace engine;

namespace {

constexpr float kBarThickness = 0.1f;

// One edge of a wire box.
struct Bar {
  Vec3 side;  // Its middle, with the box reaching from -1 to 1. The axis that it runs along has 0.
  const char* name = nullptr;
  std::optional<Vec3> angles;  // Without them it stays as its template is turned.
};

constexpr Vec3 kUpInFront{-270, -90, 0}, kUpBehind{-90, -90, 0}, kAcross{-180, -90, 0};

constexpr Bar kBars[] = {
    {{1, 1, 0}},
    {{1, -1, 0}},
    {{-1, 1, 0}},
    {{-1, -1, 0}},
    {{1, 0, -1}, "cube4", kUpInFront},
    {{-1, 0, -1}, "cube5", kUpInFront},
    {{0, 1, -1}, "cube6", kAcross},
    {{0, -1, -1}, "cube7", kAcross},
    {{1, 0, 1}, "cube8", kUpBehind},
    {{-1, 0, 1}, "cube9", kUpBehind},
    {{0, 1, 1}, "cube10", kAcross},
    {{0, -1, 1}, "cube11", kAcross},
};

}  // namespace

void SquareColumn::CreatColunm(Vec3 size, Vec3 center, const std::string& name) {
  go = SceneObject::Create(name);
  CreatColunm_(size, center, name);
  for (const Bar& edge : kBars) {
    SceneObject& bar = Cube->Instantiate(go);
    if (edge.name) bar.SetName(edge.name);
    if (edge.angles) bar.SetRotation(FromEuler(*edge.angles));
    bar.SetLocalScale({kBarThickness, kBarThickness, glm::dot(size, 1.0f - glm::abs(edge.side))});
    bar.SetPosition(Vec3(center.x, center.y, 0) + edge.side * size / 2.0f);
  }
  go->SetPosition({0, 0, center.z});
}

void SquareColumn::CreatColunm_(Vec3 size, Vec3 center, const std::string& name) {
  Select_Modle = Select_Modle_Res->Instantiate();
  Select_Modle->SetName(name + "_Select");
  Select_Modle->SetLocalScale(size);
  Select_Modle->SetPosition(center);
}
