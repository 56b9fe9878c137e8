#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/rendering/mesh.h"
#include "engine/scene/component.h"

// Where one cube's vertices begin in a merged mesh.
struct BlcokCombined {
  int vertBeginIndex = 0;
};

// Shows which vertices of a merged mesh are its first cube's: it marks those green and the others red, and lets that
// cube sink. Its object needs a MeshView with a material.
class MeshColor : public engine::Component {
 public:
  // Replaces the meshes of its object and of all below it with one, and starts the show.
  void Combine();

  // Lowers one cube's worth of vertices, or as many as there are, by one unit over ten seconds.
  void CombineMove(int vertBeginIndex);

  // Makes every vertex green.
  void ModifyMeshColor();

  static void CreateIns(int index, engine::Vec3 position, engine::Color color);

  void OnCreate() override { Combine(); }

 private:
  std::shared_ptr<engine::Mesh> CombinedMesh = std::make_shared<engine::Mesh>();
};
