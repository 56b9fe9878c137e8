/*
 * Loads model files into the form that the rest of the bake uses. Each source becomes .vox bytes,
 * which are read back into a grid and a palette, trimmed, and viewed from the front to get the
 * numbered cells of the face. Several files load in parallel, each into a place reserved for it,
 * and the result is ordered by name.
 */
#include "bake/models/model.h"

#include <fmt/format.h>
#include <glib.h>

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

// The tables hold names as UTF-8 text, in lists that commas divide.
void CheckName(const std::string& name) {
  if (!g_utf8_validate(name.data(), name.size(), nullptr)) throw std::runtime_error("a model's name must be UTF-8");
  if (name.find(',') != name.npos) throw std::runtime_error("a model's name cannot hold a comma");
  if (Trim(name) != name) throw std::runtime_error("a model's name cannot begin or end with a space");
}

// A model text is sculpted and written as .vox too, so both kinds of source pass through the same
// reader and checks. The extension may be in capitals.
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
  // The grid is copied because it is reached through the reader, which ends with this function.
  model.grid = *grid;
  model.colors = reader.Colors();
}

// The game's cameras circle the centre of the grid, and it draws no number on a transparent cell. So an editor's empty
// canvas around the model goes, and the colours become opaque. A file that needs neither stays as it is.
void Tidy(Model& model) {
  CellBox filled;
  bool isOpaque = true;
  // The box includes both corners, hence the -1.
  CellBox{Vec3i(0), model.grid.Size() - 1}.ForEach([&](Vec3i cell) {
    const auto colorIndex = model.grid.ColorIndexAt(cell);
    if (!colorIndex) return;
    filled = filled.With(cell);
    isOpaque &= model.colors[*colorIndex].a == 1;
  });
  if (filled.Empty()) throw std::runtime_error("no voxel");
  // Leaves early with the file's own bytes, so a tidy .vox is not rewritten.
  if (isOpaque && filled.Size() == model.grid.Size()) return;

  VoxelGrid cropped(filled.Size());
  filled.ForEach([&](Vec3i cell) {
    // Shifts the filled part to the origin: with the low corner at (2, 0, 1), cell (5, 3, 1) moves
    // to (3, 3, 0).
    if (const auto colorIndex = model.grid.ColorIndexAt(cell)) cropped.Set(cell - filled.low, *colorIndex);
  });
  model.grid = std::move(cropped);
  for (Color& color : model.colors) color.a = 1;
  // Grid and colours have changed, so the bytes are written anew to agree with them.
  model.vox = WriteVox(model.grid, model.colors);
}

void FindCells(Model& model) {
  const PaintingGrid face = PaintingGrid::FrontOf(model.grid);
  CellBox{Vec3i(0), Vec3i(face.Size() - 1, 0)}.ForEach([&](Vec3i place) {
    const VoxelBlock* block = face.At(place);
    if (!block) return;
    const Color8 color = Color8::From(model.colors[block->colorIndex]);
    // Counts filled places only, from 1, so a gap in the face uses up no id.
    const int id = int(model.cells.size()) + 1;
    model.cells.push_back({.x = place.x, .y = place.y, .r = color.r, .g = color.g, .b = color.b, .id = id});
  });
}

// Palette entries that look the same share a number.
void NumberCells(std::vector<VoxelInfo>& cells) {
  // Counting by the 8-bit colour is what merges equal entries, so the limit applies to visible
  // colours and not to palette slots.
  std::map<Color8, int> counts;
  for (const VoxelInfo& cell : cells) ++counts[ColorOf(cell)];
  if (counts.size() > kMostFaceColors) {
    throw std::runtime_error(fmt::format("{} colours on its face, more than {}", counts.size(), kMostFaceColors));
  }

  std::vector<Color8> colors;
  for (const auto& [color, count] : counts) colors.push_back(color);
  // Commonest first; on equal counts the greater colour comes first, so the numbers are the same
  // in each bake. With 9 blue, 5 red and 4 green cells, blue is 1, red 2 and green 3.
  std::ranges::sort(colors, std::greater(), [&](Color8 color) { return std::pair(counts[color], color); });
  for (VoxelInfo& cell : cells) cell.Index = int(std::ranges::find(colors, ColorOf(cell)) - colors.begin()) + 1;
}

// The order matters: the face is taken from the trimmed grid, so that its places start at 0, and
// numbers can be given only once all cells are known.
Model LoadModel(const fs::path& file) {
  Model model{.name = file.stem(), .vox = VoxBytesOf(file)};
  CheckName(model.name);
  ReadVox(model);
  Tidy(model);
  FindCells(model);
  NumberCells(model.cells);
  return model;
}

}  // namespace

std::vector<Model> LoadModels(const std::vector<fs::path>& files) {
  std::map<fs::path, Model> byName;
  for (const fs::path& file : files) {
    // Reserves an entry for each name before the parallel part. The threads then fill separate
    // entries and never change the map itself. It also catches "cat.vox" beside a model text
    // called "cat".
    if (!byName.try_emplace(file.stem()).second) throw BakeError(file, "another model has the same name");
  }
  ForEachSource(files, [&](const fs::path& file) { byName.at(file.stem()) = LoadModel(file); });

  std::vector<Model> models;
  for (auto& [name, model] : byName) models.push_back(std::move(model));
  return models;
}

}  // namespace bake
