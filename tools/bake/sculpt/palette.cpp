/*
 * Keeps the colours in a list where a colour's number is its position plus 1, which leaves 0 for
 * no colour. Entries are only ever added at the end, so a number handed out stays valid. A shade
 * is worked out and added when it is first asked for, which means that a lookup can fail because
 * the palette is full.
 */
#include "bake/sculpt/palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/core/text.h"

namespace bake {

using namespace engine;

namespace {

constexpr size_t kMostColors = 255;

// Light is warm. Shadow is cool and richer than the colour itself, which keeps it from looking dirty.
Color Lightened(Color color) { return Lerp(color, Color{1, 1, 0.94f}, 0.36f); }

// Squaring pulls weak channels down more than strong ones: 0.5 drops to 0.425 while 1 stays, and
// this makes the colour richer. The cool tint follows.
Color Darkened(Color color) {
  constexpr auto deepen = [](float channel) { return Lerp(channel, channel * channel, 0.3f); };
  return Color{deepen(color.r), deepen(color.g), deepen(color.b)} * Color{0.88f, 0.85f, 0.91f};
}

}  // namespace

void Palette::Define(const std::string& name, std::string_view hex) {
  std::uint32_t rgb = 0;
  const char* end = hex.data() + hex.size();
  // The parser stops at the first character that is no hex digit, so it must have reached the end.
  if (hex.size() != 6 || hex.front() == '-' || std::from_chars(hex.data(), end, rgb, 16).ptr != end) {
    throw std::runtime_error(fmt::format("expected a colour such as f4a259, not \"{}\"", hex));
  }
  // A shade that was already worked out counts as existing, so "fur-" has to be defined before its
  // first use.
  if (name == "none" || Known(name)) throw std::runtime_error(fmt::format("the colour \"{}\" exists already", name));
  Add(name, Color::Hex(rgb));
}

ColorId Palette::Find(std::string_view name) {
  if (name == "none") return kNoColor;
  if (const ColorId known = Known(name)) return known;

  const bool isShade = name.ends_with('+') || name.ends_with('-');
  // Takes off one sign at a time: "fur--" asks for "fur-", which asks for "fur". Each shade on the
  // way gets an entry of its own.
  const ColorId base = isShade ? Find(name.substr(0, name.size() - 1)) : kNoColor;
  if (!base) throw std::runtime_error(fmt::format("unknown colour \"{}\"", name));
  const Color color = entries_[base - 1].color;
  return Add(name, name.ends_with('+') ? Lightened(color) : Darkened(color));
}

ColorSet Palette::FindAll(std::string_view names) {
  ColorSet colors;
  // "none" sets bit 0, which lets a set include empty cells.
  for (const std::string& name : Split(names, ',')) colors.set(Find(name));
  return colors;
}

VoxelEngine2::Palette Palette::Colors() const {
  VoxelEngine2::Palette colors = VoxelEngine2::kBlankPalette;
  std::ranges::transform(entries_, colors.begin(), &Entry::color);
  return colors;
}

ColorId Palette::Known(std::string_view name) const {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  return found == entries_.end() ? kNoColor : ColorId(found - entries_.begin() + 1);
}

ColorId Palette::Add(std::string_view name, Color color) {
  if (entries_.size() == kMostColors) throw std::runtime_error(fmt::format("more than {} colours", kMostColors));
  entries_.push_back({std::string(name), color});
  return ColorId(entries_.size());
}

}  // namespace bake
