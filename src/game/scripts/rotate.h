#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tasks/clock.h"

// Keeps its object turning about the vertical axis.
class Rotate : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 100;

  void OnFirstFrame() override { angle = engine::ToEuler(Object().Rotation()); }

  void OnFrame() override {
    angle.y += engine::Clock::Delta() * kDegreesPerSecond;
    Object().SetRotation(engine::FromEuler(angle));
  }

  engine::Vec3 angle{0};
};

// Keeps its object circling the place where its target stood at the beginning.
class RotateAround : public engine::Component {
 public:
  void OnFirstFrame() override { m_TargetPosition = Target->Position(); }
  void OnFrame() override { Object().TurnAround(m_TargetPosition, engine::kUp, engine::Clock::Delta() * Speed); }

  engine::Ref<engine::SceneObject> Target;
  float Speed = 1;  // Degrees per second.

 private:
  engine::Vec3 m_TargetPosition{0};
};
