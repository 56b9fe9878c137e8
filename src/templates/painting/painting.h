#pragma once

// What stands in the world around a model while it is painted and when it is finished.

#include <memory>

#include "engine/rendering/material.h"
#include "engine/scene/node.h"

namespace templates {

// "box/Quad": the unit square, tagged "box", that catches the touches on one cell.
engine::Node CellQuad();

// "box/Plane": the ground under a finished model, which fades into FinishedSky. It brings the light that gives the
// model a shadow.
engine::Node Ground();

std::shared_ptr<engine::Material> FinishedSky();

// An inactive object with a ParticleEffect, for the game manager's `effect_gameover`. It may stand anywhere.
engine::Node Confetti();

// The game manager's `Finish_Amin`. It is inactive; once activated, the model under "GameObject/3D" grows out of its
// flat picture, turns once and settles.
engine::Node FinishAnimation();

}  // namespace templates
