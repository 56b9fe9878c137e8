#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/rendering/listed.h"
#include "engine/rendering/mesh.h"

namespace engine {

// Bursts of tumbling flakes, such as confetti, in front of all that a camera shows of the world.
//
// The flakes live in the view, not in the world, so the effect looks the same wherever the camera stands: (0, 0) is the
// view's centre and one unit is half its height. Deactivating the effect removes its flakes.
class ParticleEffect : public Listed<ParticleEffect> {
 public:
  // Each flake draws its own value between the two.
  struct Range {
    float low = 0;
    float high = 0;
  };

  struct Burst {
    // Seconds after Play.
    float time = 0;
    int count = 0;
    // From (-1, -1) at the view's bottom left to (1, 1) at its top right, whatever its shape.
    Range x, y;
    // In degrees, clockwise from straight up.
    Range direction;
    Range speed;
  };

  std::vector<Burst> bursts;
  std::vector<Color> colors{kWhite};
  Range size{0.02f, 0.02f};
  Range lifetime{1, 1};
  // In degrees per second.
  Range spin;
  float gravity = 0;
  // How quickly the air slows a flake: it ends up falling at gravity / drag.
  float drag = 0;
  // The speed at which a flake swings from side to side.
  float flutter = 0;

  // Starts the bursts over; flakes in the air stay. Nothing happens while the effect is not live.
  void Play();
  // Leaves out the bursts that are still to come.
  void Stop();
  void Clear();

  // True until the last flake has gone.
  bool IsPlaying() const { return isEmitting_ || !flakes_.empty(); }
  int ParticleCount() const { return static_cast<int>(flakes_.size()); }

  // Fills the mesh with the flakes as they are now, in the view's units.
  void BuildMesh(float aspect, Mesh& mesh) const;

  void OnFrame() override;
  void OnDisable() override;

 private:
  struct Flake {
    Vec2 start;
    Vec2 travel{0};
    Vec2 velocity;
    Vec3 axis;
    float angle;
    float spin;
    float size;
    float timeLeft;
    Color color;
  };

  void Emit(const Burst& burst);
  void Move(Flake& flake, float seconds) const;

  std::vector<Flake> flakes_;
  float time_ = 0;
  bool isEmitting_ = false;
};

}  // namespace engine
