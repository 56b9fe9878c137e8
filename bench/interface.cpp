// What a gallery of cards costs in a frame that is not drawn, under a finger, and to turn into geometry.

#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/rendering/flat_geometry.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/pointer/pointer_system.h"
#include "host/text/pango_text.h"

using namespace engine;

namespace {

constexpr int kCards = 100;
constexpr int kImagesPerCard = 8;

// The number is captured by value, so the caption's callback does not depend on this call's
// parameter still existing. With the card itself, its caption and eight pictures, a hundred cards
// make 1,000 nodes below the root.
Node Card(int number) {
  Node card("card", Node("caption").With<Label>([=](Label& label) { label.SetText(std::to_string(number)); }));
  for (int i = 0; i < kImagesPerCard; ++i) card.Add(Node("picture").Fill().With<Image>());
  return card.With<Button>();
}

struct Gallery {
  Gallery() {
    Node root("root");
    for (int number = 0; number < kCards; ++number) root.Add(Card(number));
    root.With<RootCanvas>().With<Raycaster>().With<GridLayout>([](GridLayout& grid) { grid.cellSize = Vec2(500); });
    root.Instantiate();
    // A frame of no duration, so that the work of the first one stays out of the timed loops.
    runner.RunFrame(0);
  }

  // Declared before the engine, which holds its address, and therefore destroyed after it.
  host::PangoText text;
  Engine runner{{.text = &text}};
};

void InterfaceIdleFrame(benchmark::State& state) {
  Gallery gallery;
  for (auto _ : state) gallery.runner.RunFrame(1.0f / 60);
}

void InterfaceRaycast(benchmark::State& state) {
  const Gallery gallery;
  // No frame runs between the rounds, so each one searches the same unchanged gallery.
  for (auto _ : state) benchmark::DoNotOptimize(PointerSystem::Raycast({300, 900}));
}

void InterfaceGeometry(benchmark::State& state) {
  const Gallery gallery;
  for (auto _ : state) {
    // Made afresh in each round, so that the output of earlier rounds cannot pile up; its
    // allocations are part of the time.
    FlatGeometry geometry;
    FlatGeometry::source(geometry);
    benchmark::DoNotOptimize(geometry);
  }
}

BENCHMARK(InterfaceIdleFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(InterfaceRaycast)->Unit(benchmark::kMicrosecond);
BENCHMARK(InterfaceGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace
