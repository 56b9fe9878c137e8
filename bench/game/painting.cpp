// What opening and painting cost in the real game, without drawing, on a small and a large square face.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/game/benchmarks.h"
#include "bench/game/shared_game.h"
#include "drive/painter.h"
#include "engine/device/device.h"
#include "engine/rendering/camera.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"

namespace bench {
namespace {

using namespace engine;

constexpr double kPropSeconds = 2;

GameManager& Manager() { return GameManager::Instance(); }

void Untimed(benchmark::State& state, const Action& work) {
  state.PauseTiming();
  work();
  state.ResumeTiming();
}

// A face that is open, and close enough to be painted, while this lives.
class OpenFace {
 public:
  explicit OpenFace(int side) {
    SharedGame::Get().Open(SharedGame::FaceName(side));
    drive::Paint(driver, 1);
    // Painting began in a corner; this brings the middle back.
    const Vec2 offCentre = Manager().boxs_parent->Position() - Manager().cameraMove->MainCamera->Object().Position();
    Manager().boxs->SetPosition(-Vec3(offCentre, 0));
  }
  ~OpenFace() { SharedGame::Get().Leave(); }

  // Where the unpainted cells of that number are on the screen, from its middle outwards.
  static std::vector<Vec2> PlacesOf(const std::string& number) {
    std::vector<Vec2> places;
    for (const SceneBox* cell : Manager().Cells()) {
      if (!cell->IsColouring && cell->number == number) places.push_back(drive::ScreenCentreOf(*cell));
    }
    std::ranges::sort(places, {}, [](Vec2 place) { return glm::distance(place, Vec2(Device::Screen()) / 2.0f); });
    return places;
  }

  void Tap(Vec2 point) {
    driver.Press(point);
    driver.Lift();
  }

  void WaitUntil(const std::function<bool()>& condition) {
    if (!driver.RunUntil(condition, kPropSeconds)) throw drive::DriveError("a prop does not come to its end");
  }

  drive::Driver& driver = SharedGame::Get().Driver();
};

// All the frames from the menu to the first colour, and the first touch, which builds the index of the colliders.
void MeasureOpening(benchmark::State& state, const std::string& model) {
  SharedGame& game = SharedGame::Get();
  for (auto _ : state) {
    game.Open(model);
    Manager().ShotColor(Vec2(Device::Screen()) / 2.0f);
    Untimed(state, [&] { game.Leave(); });
  }
}

void OpenModel(benchmark::State& state) { MeasureOpening(state, SharedGame::FaceName(state.range())); }

void OpenLargestModel(benchmark::State& state) {
  const std::string model = SharedGame::Get().LargestModel();
  state.SetLabel(model);
  MeasureOpening(state, model);
}

// The two frames of a tap.
void PaintCell(benchmark::State& state) {
  OpenFace face(state.range());
  const std::vector<Vec2> places = face.PlacesOf("1");
  const int paintedBefore = Manager().PaintedCellCount();
  for (size_t next = 0; auto _ : state) face.Tap(places.at(next++));
  if (Manager().PaintedCellCount() - paintedBefore != state.iterations()) state.SkipWithError("a tap has missed");
}

void PanFrame(benchmark::State& state) {
  OpenFace face(state.range());
  const Vec2 start = face.PlacesOf("2").front();
  const Vec3 placeBefore = Manager().boxs->Position();
  face.driver.Press(start);
  for (int frame = 0; auto _ : state) face.driver.MoveTo(start + Vec2(100 + ++frame % 100));
  face.driver.Lift();
  if (Manager().boxs->Position() == placeBefore) state.SkipWithError("the face has not moved");
}

// A frame in which another colour is chosen: the cells of the old and the new number change, two thirds of the face.
void Retint(benchmark::State& state) {
  OpenFace face(state.range());
  for (int frame = 0; auto _ : state) {
    Manager().ChooseNumber(1 + ++frame % 2);
    face.driver.RunFrames();
  }
}

// From the tap to the last ring.
void Bomb(benchmark::State& state) {
  constexpr int kCellsOfABlast = 117;
  std::optional<OpenFace> face;
  for (auto _ : state) {
    Vec2 target;
    Untimed(state, [&] {
      face.emplace(state.range());
      target = face->PlacesOf("1").front();
      Manager().UseBoom();
    });
    face->Tap(target);
    face->WaitUntil([] { return Manager().IsUseprop(); });
    if (Manager().PaintedCellCount() < kCellsOfABlast) state.SkipWithError("the bomb has missed");
  }
}

// The search and the first frame of the flight.
void Magnifier(benchmark::State& state) {
  OpenFace face(state.range());
  for (auto _ : state) {
    Manager().GetAllNumber_Magnifier();
    face.driver.RunFrames();
    Untimed(state, [&] { face.WaitUntil([] { return Manager().cameraMove->isMoveing_Magnifier; }); });
  }
}

}  // namespace

void RegisterPainting() {
  // A face has only so many cells, and every bomb needs a fresh one; so the rounds are counted out.
  constexpr struct {
    const char* name;
    void (*measure)(benchmark::State&);
    int rounds;
    benchmark::TimeUnit unit;
  } kOnFaces[] = {
      {"OpenModel", OpenModel, 8, benchmark::kMillisecond},
      {"PaintCell", PaintCell, 100, benchmark::kMicrosecond},
      {"PanFrame", PanFrame, 2000, benchmark::kMicrosecond},
      {"Retint", Retint, 500, benchmark::kMicrosecond},
      {"Bomb", Bomb, 8, benchmark::kMicrosecond},
      {"Magnifier", Magnifier, 100, benchmark::kMicrosecond},
  };
  // The whole process's time, for the files are read on the worker thread.
  for (const auto& [name, measure, rounds, unit] : kOnFaces) {
    auto* entry = benchmark::RegisterBenchmark(name, measure)->Iterations(rounds)->Unit(unit)->MeasureProcessCPUTime();
    for (const int side : SharedGame::kFaceSides) entry->Arg(side);
  }
  benchmark::RegisterBenchmark("OpenLargestModel", OpenLargestModel)
      ->Iterations(8)
      ->Unit(benchmark::kMillisecond)
      ->MeasureProcessCPUTime();
}

}  // namespace bench
