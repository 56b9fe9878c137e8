/*
 * Decides whether a model can be painted through, and gives the first reason against it. The
 * layers are taken in number order, and each is checked against the palette before the next is
 * looked up. Numbers and colours must pair one to one, but only within a layer, since the two maps
 * start empty for each.
 */
#include "game/manager/cell_check.h"

#include <fmt/format.h>

#include <map>
#include <tuple>

namespace {

// The palette has one button for each colour, in the place of its number.
std::optional<std::string> WhyOffThePalette(const std::vector<VoxelInfo>& cells, int paletteSize) {
  using Rgb = std::tuple<int, int, int>;
  std::map<int, Rgb> colourOfNumber;
  std::map<Rgb, int> numberOfColour;
  for (const VoxelInfo& cell : cells) {
    if (cell.Index < 0 || cell.Index >= paletteSize) return fmt::format("the palette has no number {}", cell.Index);
    const Rgb colour{cell.r, cell.g, cell.b};
    // try_emplace keeps an entry that is already there, so the first cell sets the pair and later
    // ones are compared with it. Number 3 in red and then in blue fails the first test; red under
    // 3 and then under 4 fails the second.
    if (colourOfNumber.try_emplace(cell.Index, colour).first->second != colour ||
        numberOfColour.try_emplace(colour, cell.Index).first->second != cell.Index) {
      return fmt::format("number {} has no colour of its own", cell.Index);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WhyUnpaintable(const CellMap& layers, int paletteSize) {
  if (layers.empty()) return "it has no cells";
  for (size_t layer = 0; layer < layers.size(); ++layer) {
    // Looking up each number finds gaps: keys "0" and "2" make a size of 2, and the search for "1"
    // fails.
    const auto cells = layers.find(std::to_string(layer));
    if (cells == layers.end() || cells->second.empty()) return fmt::format("layer {} has no cells", layer);
    if (auto reason = WhyOffThePalette(cells->second, paletteSize)) return reason;
  }
  return std::nullopt;
}
