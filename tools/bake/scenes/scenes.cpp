/*
 * Sculpts the shapes first and then bakes the scenes in parallel, which only read the finished
 * shapes. For each scene the description is read and checked against the catalogue, its pieces get
 * their sizes and meshes, and the picture is drawn from those. The list is written last, because
 * it holds the sizes and the terrain's place that this work fills in. It keeps the order of the
 * catalogue, whichever scene is done first.
 */
#include "bake/scenes/scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <ranges>

#include "bake/bake_error.h"
#include "bake/parallel.h"
#include "bake/scenes/scene_picture.h"
#include "bake/sculpt/sculpt.h"
#include "bake/sources.h"
#include "data/record/json.h"
#include "voxel/diorama/diorama.h"
#include "voxel/file/vox_writer.h"

namespace bake {

using namespace engine;
using namespace VoxelEngine2;
namespace fs = std::filesystem;

namespace {

// As large as the menu shows it.
constexpr int kPictureSide = 780;

// Terrains and decorations, by name.
using Shapes = std::map<std::string, Sculpture>;

Shapes SculptShapes(const fs::path& folder) {
  const std::vector<fs::path> files = SourcesIn(folder / "shapes");
  const std::string kit = fs::exists(folder / "kit.model") ? ReadSource(folder / "kit.model") : "";
  Shapes shapes;
  // Every name gets its entry before the threads start. They then assign to separate entries and
  // never change the map itself.
  for (const fs::path& file : files) shapes.emplace(file.stem(), Sculpture{VoxelGrid()});
  ForEachSource(files, [&](const fs::path& file) { shapes.at(file.stem()) = Sculpt(ReadSource(file), kit); });
  return shapes;
}

Diorama ReadDescription(const fs::path& file, const Catalogue::Group& listed) {
  Diorama scene{.name = listed.name};
  if (!record::Read(ReadJsonSource(file), scene)) throw BakeError(file, "a member has the wrong type");
  // The order is free but repeats count: if the catalogue lists a, a and b, then b, a, a passes
  // and a, b does not.
  if (!std::ranges::is_permutation(scene.models | std::views::transform(&Diorama::Piece::name), listed.models)) {
    throw BakeError(file, "needs one place for each model that the catalogue gives the scene, and no other");
  }
  return scene;
}

// Reads a scene, measures its pieces and draws its picture.
Diorama BakeScene(const fs::path& file, const Catalogue::Group& listed, const Shapes& shapes,
                  std::span<const Model> models, Output& output) {
  Diorama scene = ReadDescription(file, listed);
  const auto shapeOf = [&](const Diorama::Piece& piece) -> const Sculpture& {
    if (!shapes.contains(piece.name)) throw BakeError(file, fmt::format("there is no shape \"{}\"", piece.name));
    return shapes.at(piece.name);
  };
  std::vector<MeshedPiece> pieces;
  // Takes a sculpture or a model, as both have a grid and colours. A piece that is aloft gets its
  // size but stays out of the picture. The meshed pieces point into `scene`, so its lists must not
  // grow from here on.
  const auto add = [&](Diorama::Piece& piece, const auto& voxels) {
    piece.size = voxels.grid.Size();
    if (!piece.isAloft) pieces.push_back({&piece, MeshPiece(voxels.grid, voxels.colors)});
  };

  // The terrain stands where its text has built it.
  const Sculpture& ground = shapeOf(scene.terrain);
  // The middle cell of the lowest layer: an origin of (-8, 0, -8) and a size of (17, 3, 17) give
  // (0, 0, 0).
  scene.terrain.at = Vec3(ground.origin) + Vec3(ground.grid.Size() - 1) * Vec3(0.5f, 0, 0.5f);
  add(scene.terrain, ground);
  for (Diorama::Piece& model : scene.models) add(model, *std::ranges::find(models, model.name, &Model::name));
  for (Diorama::Piece& decoration : scene.decorations) add(decoration, shapeOf(decoration));

  output.Put("SceneMap/" + scene.name + ".png", EncodePng(ScenePicture(scene, pieces, kPictureSide), PngChannels::Rgb));
  return scene;
}

}  // namespace

void BakeScenes(const fs::path& folder, const Catalogue& catalogue, std::span<const Model> models, Output& output) {
  const Shapes shapes = SculptShapes(folder);
  for (const auto& [name, shape] : shapes) {
    output.Put(fmt::format("{}/{}.bytes", Diorama::kShapeFolder, name), WriteVox(shape.grid, shape.colors));
  }

  std::vector<Diorama> scenes(catalogue.scenes.size());
  // Each call writes only the element of its own index, so the list needs no lock.
  InParallel(scenes.size(), [&](size_t index) {
    const Catalogue::Group& listed = catalogue.scenes[index];
    const fs::path file = folder / (listed.name + ".json");
    scenes[index] = fs::exists(file) ? BakeScene(file, listed, shapes, models, output) : Diorama{.name = listed.name};
  });
  output.Put(fmt::format("{}.json", Diorama::kListPath), record::ToText(record::Write(scenes)));
}

}  // namespace bake
