#pragma once

// The movements that templates share. Each starts anew whenever its object is shown.

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace templates {

// Sets an object for the moment `t` of a movement, from 0 to 1.
using Pose = std::function<void(engine::SceneObject& object, float t)>;

engine::Node Once(float seconds, Pose pose, engine::Node node);
engine::Node Forever(float seconds, Pose pose, engine::Node node);

// A sine that makes one full swing as `t` goes from 0 to 1.
float Wave(float t);

void Tilt(engine::SceneObject& object, float degrees);

// Fades in while it comes to rest from slightly too large, so a layer that covers the screen never shows an edge.
engine::Node Settling(engine::Node node);

// Floats up and down around its parent's middle. `phase` sets several apart, from 0 to 1.
engine::Node Bobbing(float height, float phase, engine::Node node);

// A four-pointed star that swells and shrinks.
engine::Node Sparkle(float side, engine::Color color, float phase);

// Slowly turning rays, to put behind a reward.
engine::Node Rays(float side);

// A hidden flock of a picture that, once shown, bursts out of `from` and flies into the node's own place.
engine::Node Flock(std::string name, std::string picture, engine::Vec2 from);

}  // namespace templates
