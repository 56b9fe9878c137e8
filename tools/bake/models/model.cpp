#include "bake/models/model.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "bake/bake_error.h"
#include "bake/parallel.h"
#include "bake/sculpt/clay.h"
#include "bake/sculpt/sculpt.h"
#include "bake/sources.h"
#include "engine/core/text.h"
#include "voxel/file/vox_writer.h"
#include "voxel/file/voxel_parse.h"
#include "voxel/grid/painting_grid.h"

namespace bake {

using namespace engine;
using namespace VoxelEngine2;
namespace fs = std::filesystem;

namespace {

Color8 ColorOf(const VoxelInfo& cell) { return {cell.r, cell.g, cell.b}; }

std::string VoxBytesOf(const fs::path& file) {
  std::string source = ReadSource(file);
  if (ToLower(file.extension().string()) == ".vox") return source;
  const Sculpture sculpture = Sculpt(source);
  return WriteVox(sculpture.grid, sculpture.colors);
}

void ReadVox(Model& model) {
  VoxelParse reader;
  const VoxelGrid* grid = reader.ParseInternal(model.vox);
  if (!grid) throw std::runtime_error("no \"SIZE\" chunk");
  if (!reader.HasColors()) throw std::runtime_error("no \"RGBA\" chunk");
  model.grid = *grid;
  model.colors = reader.Colors();
}

void FindCells(Model& model) {
  const PaintingGrid face = PaintingGrid::FrontOf(model.grid);
  CellBox bounds;
  CellBox{Vec3i(0), Vec3i(face.Size() - 1, 0)}.ForEach([&](Vec3i place) {
    const VoxelBlock* block = face.At(place);
    if (!block) return;
    const Color8 color = Color8::From(model.colors[block->colorIndex]);
    const int id = int(model.cells.size()) + 1;
    model.cells.push_back({.x = place.x, .y = place.y, .r = color.r, .g = color.g, .b = color.b, .id = id});
    bounds = bounds.With(place);
  });
  if (bounds.Empty()) throw std::runtime_error("no voxel");
  model.faceCorner = bounds.low;
  model.faceSize = bounds.Size();
}

// Palette entries that look the same share a number.
void NumberCells(std::vector<VoxelInfo>& cells) {
  std::map<Color8, int> counts;
  for (const VoxelInfo& cell : cells) ++counts[ColorOf(cell)];
  if (counts.size() > kMostFaceColors) {
    throw std::runtime_error(fmt::format("{} colours on its face, more than {}", counts.size(), kMostFaceColors));
  }

  std::vector<Color8> colors;
  for (const auto& [color, count] : counts) colors.push_back(color);
  std::ranges::sort(colors, std::greater(), [&](Color8 color) { return std::pair(counts[color], color); });
  for (VoxelInfo& cell : cells) cell.Index = int(std::ranges::find(colors, ColorOf(cell)) - colors.begin()) + 1;
}

Model LoadModel(const fs::path& file) {
  Model model{.name = file.stem(), .vox = VoxBytesOf(file)};
  if (model.name.find(',') != std::string::npos) throw std::runtime_error("a model's name cannot hold a comma");
  ReadVox(model);
  FindCells(model);
  NumberCells(model.cells);
  return model;
}

}  // namespace

std::vector<Model> LoadModels(const std::vector<fs::path>& files) {
  std::map<fs::path, Model> byName;
  for (const fs::path& file : files) {
    if (!byName.try_emplace(file.stem()).second) throw BakeError(file, "another model has the same name");
  }
  ForEachSource(files, [&](const fs::path& file) { byName.at(file.stem()) = LoadModel(file); });

  std::vector<Model> models;
  for (auto& [name, model] : byName) models.push_back(std::move(model));
  return models;
}

}  // namespace bake
