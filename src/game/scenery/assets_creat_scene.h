#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/resources/asset.h"

// How the camera first looks at each decorated scene. Each list has one entry per scene, in the order of their numbers.
class AssetsCreatScene : public engine::Asset {
 public:
  static constexpr char kPath[] = "CreateScene/AssetsCreatScene";

  struct CreatScnenConfig {
    std::shared_ptr<engine::Material> material;
    engine::Vec3 Pos;
    engine::Vec3 Rota;
    engine::ClearMode Flag;
  };

  // Nothing when a list has no entry for the scene with that number.
  std::optional<CreatScnenConfig> GetCreataScene(int name) const {
    const size_t scenes = std::min({SkyBox.size(), Postion.size(), Rotation.size(), CameraClearFlags.size()});
    if (name < 0 || static_cast<size_t>(name) >= scenes) return std::nullopt;
    return CreatScnenConfig{SkyBox[name], Postion[name], Rotation[name], CameraClearFlags[name]};
  }

  std::vector<std::shared_ptr<engine::Material>> SkyBox;
  std::vector<engine::Vec3> Postion;   // Under the rig, which stands at the origin.
  std::vector<engine::Vec3> Rotation;  // Euler angles.
  std::vector<engine::ClearMode> CameraClearFlags;
};
