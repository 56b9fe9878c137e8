/*
 * Swaps the colours of exposed cells for lighter or darker shades. Reshade picks the cells, and
 * each pass brings its own test of normals, of nearby cells or of the view from the front. No pass
 * fills or empties a cell, so recolouring during the walk does not disturb the tests. The order of
 * passes still counts: a cell turned from "fur" to "fur-" is skipped by a later pass that is given
 * only "fur".
 */
#include "bake/sculpt/lighting.h"

#include <algorithm>
#include <cmath>

namespace bake {

using namespace engine;

namespace {

// Nearly of length 1, so its product with a normal is the cosine of the angle between them. The
// limits below then mean within about 30 degrees of the sun, and more than about 78 degrees from
// it.
constexpr Vec3 kToSun{-0.45f, 0.7f, -0.555f};
constexpr float kBrightAbove = 0.87f;
constexpr float kDarkBelow = 0.2f;
constexpr int kShadowLength = 4;

constexpr Vec3i kToFront{0, 0, -1};
constexpr Vec3i kAcross[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};

// Mirrors the sun for the back: normals of (0, 0, -1) and (0, 0, 1) both get 0.555.
Vec3 ToSunFor(Vec3 normal) { return normal.z > 0 ? kToSun * Vec3(1, 1, -1) : kToSun; }

// A cell without a normal, such as one in a thin sheet, counts as facing the front.
Vec3 FacingOf(const Clay& clay, Vec3i cell) {
  const Vec3 normal = clay.NormalAt(cell);
  return normal == Vec3(0) ? Vec3(kToFront) : normal;
}

float SunOn(Vec3 normal) { return glm::dot(normal, ToSunFor(normal)); }

// The ray starts off the surface, so that a shape's own steps cast no shadow.
bool LiesInShadow(const Clay& clay, Vec3i cell, Vec3 normal) {
  for (int step = 1; step <= kShadowLength; ++step) {
    // For a flat front the first step looks at the cell one up and one forward.
    if (clay.IsFilled(glm::round(Vec3(cell) + 0.8f * normal + float(step) * ToSunFor(normal)))) return true;
  }
  return false;
}

// A neighbouring column is open when it is empty through the whole depth of the model, so the rim
// of a hole counts as an edge too. The walk starts behind the bounds to take in every cell of the
// column.
bool IsOnEdge(const Clay& clay, Vec3i cell) {
  const int behind = clay.Bounds().high.z + 1;
  const auto isOpen = [&](Vec3i step) { return clay.IsSeenFrom({cell.x + step.x, cell.y + step.y, behind}, kToFront); };
  return clay.IsSeenFrom(cell, kToFront) && std::ranges::any_of(kAcross, isOpen);
}

bool IsExposed(const Clay& clay, Vec3i cell) {
  const auto isOpen = [&](Vec3i step) { return !clay.IsFilled(cell + step); };
  return isOpen(kToFront) || isOpen(-kToFront) || std::ranges::any_of(kAcross, isOpen);
}

// The shade is looked up only for a cell that passes the test, so a shade nobody needs takes no
// place in the palette.
template <class Test>
void Reshade(Clay& clay, Palette& palette, const ColorSet& colors, ColorId (Palette::*shade)(ColorId), Test test) {
  clay.Bounds().ForEach([&](Vec3i cell) {
    const ColorId color = clay.ColorAt(cell);
    if (color == kNoColor || !colors[color] || !IsExposed(clay, cell)) return;
    if (test(cell)) clay.Recolor(cell, (palette.*shade)(color));
  });
}

}  // namespace

void AddShadows(Clay& clay, Palette& palette, const ColorSet& colors) {
  Reshade(clay, palette, colors, &Palette::Darker, [&](Vec3i cell) {
    const Vec3 normal = FacingOf(clay, cell);
    return SunOn(normal) < kDarkBelow || LiesInShadow(clay, cell, normal);
  });
}

void AddHighlights(Clay& clay, Palette& palette, const ColorSet& colors) {
  Reshade(clay, palette, colors, &Palette::Lighter,
          [&](Vec3i cell) { return SunOn(FacingOf(clay, cell)) > kBrightAbove; });
}

void AddOutline(Clay& clay, Palette& palette, const ColorSet& colors) {
  Reshade(clay, palette, colors, &Palette::Darker, [&](Vec3i cell) { return IsOnEdge(clay, cell); });
}

}  // namespace bake
