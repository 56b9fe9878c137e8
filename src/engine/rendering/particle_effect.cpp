/*
 * Simulates flakes and turns them into a mesh of quads. Play starts the clock; OnFrame then moves
 * the flakes in the air, drops the expired ones and emits the bursts whose time has come.
 * BuildMesh only reads the flakes, so it can run for several aspects without disturbing them.
 */
#include "engine/rendering/particle_effect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/random.h"
#include "engine/tasks/clock.h"

namespace engine {
namespace {

constexpr Vec3 kFlakeCorners[] = {{-0.5f, -0.3f, 0}, {-0.5f, 0.3f, 0}, {0.5f, 0.3f, 0}, {0.5f, -0.3f, 0}};
constexpr float kFadeSeconds = 0.5f;
constexpr float kEdgeOnBrightness = 0.75f;
constexpr float kSwingsPerTurn = 0.5f;

float Draw(ParticleEffect::Range range) { return Random::Between(range.low, range.high); }

}  // namespace

void ParticleEffect::Play() {
  time_ = 0;
  isEmitting_ = IsLive();
}

void ParticleEffect::Stop() { isEmitting_ = false; }

void ParticleEffect::Clear() { flakes_.clear(); }

void ParticleEffect::OnFrame() {
  const float seconds = Clock::Delta();
  for (Flake& flake : flakes_) Move(flake, seconds);
  std::erase_if(flakes_, [](const Flake& flake) { return flake.timeLeft <= 0; });
  if (!isEmitting_) return;

  const float before = std::exchange(time_, time_ + seconds);
  for (const Burst& burst : bursts) {
    // The span takes in its start but not its end, so no burst fires twice: one at 0.5 sits out a
    // frame from 0.4 to 0.5 and fires in the next.
    if (burst.time >= before && burst.time < time_) Emit(burst);
  }
  isEmitting_ = std::ranges::any_of(bursts, [this](const Burst& burst) { return burst.time >= time_; });
}

void ParticleEffect::OnDisable() {
  Listed::OnDisable();
  Stop();
  Clear();
}

void ParticleEffect::Emit(const Burst& burst) {
  constexpr Range kEitherWay{-1, 1};
  for (int i = 0; i < burst.count; ++i) {
    // Direction 0 gives (0, 1), straight up, and 90 gives (1, 0), to the right.
    const float direction = glm::radians(Draw(burst.direction));
    flakes_.push_back({.start = {Draw(burst.x), Draw(burst.y)},
                       .velocity = Vec2(std::sin(direction), std::cos(direction)) * Draw(burst.speed),
                       .axis = glm::normalize(Vec3{Draw(kEitherWay), Draw(kEitherWay), 0.5f}),
                       .angle = Draw({0, 720}),
                       .spin = Draw(spin),
                       .size = Draw(size),
                       .timeLeft = Draw(lifetime),
                       .color = colors.empty() ? kWhite : colors[Random::Index(colors.size())]});
  }
}

void ParticleEffect::Move(Flake& flake, float seconds) const {
  flake.velocity.y -= gravity * seconds;
  // The factors of successive frames multiply, so two short frames apply as much drag as one long
  // one.
  flake.velocity *= std::exp(-drag * seconds);
  flake.angle += flake.spin * seconds;
  const Vec2 swing(flutter * std::sin(glm::radians(flake.angle * kSwingsPerTurn)), 0);
  flake.travel += (flake.velocity + swing) * seconds;
  flake.timeLeft -= seconds;
}

void ParticleEffect::BuildMesh(float aspect, Mesh& mesh) const {
  std::vector<Vec3> positions;
  std::vector<Color> shades;
  std::vector<std::uint32_t> indices;
  for (const Flake& flake : flakes_) {
    // Only the start stretches with the view's shape: at aspect 2, a start of (1, 1) becomes (2,
    // 1), while the travel stays as it is.
    const Vec2 center = flake.start * Vec2(aspect, 1) + flake.travel;
    const Quat turn = AngleAxis(flake.angle, flake.axis);
    // A flake that faces the view gets full brightness, and one seen edge-on gets 0.75.
    const float brightness = Lerp(kEdgeOnBrightness, 1.0f, std::abs((turn * kForward).z));
    // With 0.25 seconds left, the alpha is half the flake's own.
    const Color shade = (flake.color * brightness).WithAlpha(flake.color.a * Clamp01(flake.timeLeft / kFadeSeconds));
    AppendQuadIndices(indices, positions.size());
    for (const Vec3 corner : kFlakeCorners) {
      positions.emplace_back(center + Vec2(turn * corner) * flake.size, 0);
      shades.push_back(shade);
    }
  }
  mesh.SetPositions(std::move(positions));
  mesh.SetColors(std::move(shades));
  mesh.SetIndices(std::move(indices));
}

}  // namespace engine
