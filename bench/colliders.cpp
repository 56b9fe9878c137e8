// What a wall of collider objects costs while nothing happens to them one by one. Their number should not matter.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/physics/ray_cast.h"

using namespace engine;

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

struct Wall {
  explicit Wall(int objects) : side(static_cast<int>(std::sqrt(objects))) {
    for (int i = 0; i < objects; ++i) {
      SceneObject& brick = SceneObject::Create("brick");
      brick.SetPosition({i % side, i / side, 0});
      brick.SetParent(&root, Keep::World);
      brick.Add<BoxCollider>();
    }
    runner.RunFrame(kFrameSeconds);
    CastAt(Vec2(0));
  }

  // `place` runs from 0 to 1 along each side.
  bool CastAt(Vec2 place) const {
    return CastRay({root.Position() + Vec3(place * (side - 1.0f), -10), kForward}).has_value();
  }

  Engine runner{Platform{}};
  SceneObject& root = SceneObject::Create("wall");
  int side;
};

void IdleFrame(benchmark::State& state) {
  Wall wall(state.range());
  for (auto _ : state) wall.runner.RunFrame(kFrameSeconds);
}

// With a ray, which would have to wait for whatever the move had put off.
void ParentMovingFrame(benchmark::State& state) {
  Wall wall(state.range());
  for (auto _ : state) {
    wall.root.SetPosition({Random::Fraction(), 0, 0});
    wall.runner.RunFrame(kFrameSeconds);
    if (!wall.CastAt(Vec2(0.4f))) state.SkipWithError("the ray has missed");
  }
}

void RayCast(benchmark::State& state) {
  const Wall wall(state.range());
  for (auto _ : state) {
    if (!wall.CastAt({Random::Fraction(), Random::Fraction()})) state.SkipWithError("the ray has missed");
  }
}

BENCHMARK(IdleFrame)->Arg(1'024)->Arg(16'384);
BENCHMARK(ParentMovingFrame)->Arg(1'024)->Arg(16'384);
BENCHMARK(RayCast)->Arg(1'024)->Arg(16'384);

}  // namespace
