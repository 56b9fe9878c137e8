/*
 * Turns a mesh's triangles into pairs of points for the line painter, and gives no lines while the
 * material or a drawable mesh is missing.
 */
#include "voxel/extras/meshes/mesh_wireframe.h"

#include "engine/scene/scene_object.h"

using namespace engine;

Lines MeshWireframe::OnDrawLines(const Camera& /*camera*/) {
  if (!LineMat || !meshFilter || !meshFilter->mesh || !meshFilter->mesh->IsDrawable()) return {};
  LineMat->SetColor("_LineColor", LineColor);

  const Mesh& mesh = *meshFilter->mesh;
  Lines lines{.material = LineMat, .matrix = Object().WorldMatrix()};
  for (size_t first = 0; first + 3 <= mesh.Indices().size(); first += 3) {
    // Each pair is one edge; an edge shared by two triangles is listed twice.
    for (const int corner : {0, 1, 1, 2, 2, 0})
      lines.points.push_back(mesh.Positions()[mesh.Indices()[first + corner]]);
  }
  return lines;
}
