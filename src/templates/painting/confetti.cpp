#include "engine/rendering/particle_effect.h"
#include "templates/painting/painting.h"
#include "templates/theme/style.h"

using namespace engine;

namespace templates {
namespace {

constexpr Color kSkyBlue = Color::Hex(0x45b4ff);

// Fired from beside the view, on the left for a `side` of -1 and on the right for 1.
ParticleEffect::Burst Popper(float time, float side) {
  return {.time = time,
          .count = 55,
          .x = {side, side},
          .y = {-0.45f, -0.35f},
          .direction = {-side * 6, -side * 42},
          .speed = {1.4f, 4.6f}};
}

// Drifts in from above the view.
ParticleEffect::Burst Shower(float time) {
  return {.time = time, .count = 45, .x = {-1, 1}, .y = {1.05f, 1.5f}, .direction = {150, 210}, .speed = {0, 0.5f}};
}

}  // namespace

Node Confetti() {
  return Node("Confetti").Inactive().With<ParticleEffect>([](ParticleEffect& effect) {
    effect.bursts = {Popper(0, -1), Popper(0, 1), Popper(0.45f, -1), Popper(0.6f, 1), Shower(0.5f), Shower(1.4f)};
    effect.colors = {kPink, kGold, kMint, kViolet, kSkyBlue};
    effect.size = {0.022f, 0.04f};
    effect.lifetime = {3, 4.5f};
    effect.spin = {240, 720};
    effect.gravity = 1.1f;
    effect.drag = 2.6f;
    effect.flutter = 0.12f;
  });
}

}  // namespace templates
