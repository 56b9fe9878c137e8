// The texts that grow with a model: its cell file and its progress. Both must take time in proportion to the cells.

#include <benchmark/benchmark.h>

#include "data/cells/cell_file.h"
#include "data/record/json_helper.h"
#include "data/saves/records.h"

namespace {

using JsonUtil::JsonHelper;

GameDate AllPainted(int cells) {
  GameDate progress;
  // The map and this pointer share one vector, so the ids pushed below land in the progress. For
  // 1'000 cells they run from 0 to 999, in painting order.
  const PaintOrder order = progress.userPoints["0"] = std::make_shared<std::vector<int>>();
  for (int id = 0; id < cells; ++id) {
    progress.SceneMap[std::to_string(id)] = 1;
    order->push_back(id);
  }
  return progress;
}

void SaveProgress(benchmark::State& state) {
  const GameDate progress = AllPainted(state.range());
  for (auto _ : state) benchmark::DoNotOptimize(JsonHelper::ToJson(progress));
}

void LoadProgress(benchmark::State& state) {
  const std::string text = *JsonHelper::ToJson(AllPainted(state.range()));
  for (auto _ : state) benchmark::DoNotOptimize(JsonHelper::ToObject<GameDate>(text));
}

void ParseCells(benchmark::State& state) {
  // The cells are all default ones, so the text grows evenly with their number.
  const std::string text = WriteCellFile({{"0", std::vector<VoxelInfo>(state.range())}});
  for (auto _ : state) benchmark::DoNotOptimize(ParseCellFile(text));
}

// Sixteen times the cells should take about sixteen times as long; a ratio near 256 would reveal
// quadratic work.
BENCHMARK(SaveProgress)->Arg(1'000)->Arg(16'000)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadProgress)->Arg(1'000)->Arg(16'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseCells)->Arg(1'000)->Arg(16'000)->Unit(benchmark::kMillisecond);

}  // namespace
