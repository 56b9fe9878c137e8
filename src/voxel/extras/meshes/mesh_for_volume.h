#pragma once

#include <vector>

#include "engine/rendering/mesh_view.h"

// Every frame, gives the MeshView of its object a flat grid of xSize by ySize squares at z = zSize - 1.
// The mesh has room for a whole volume of such layers; all entries beyond the one layer are zero.
class MeshForvolume : public engine::Component {
 public:
  // The mesh is empty unless all three are positive.
  int xSize = 0;
  int ySize = 0;
  int zSize = 0;

  void Generate();

  // The views of its object and of those below it.
  std::vector<engine::MeshView*> GetMesh() const;

  void OnFrame() override { Generate(); }

 private:
  void FillVertices(engine::Mesh& mesh) const;
  void FillTriangles(engine::Mesh& mesh) const;
};
