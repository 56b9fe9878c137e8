/*
 * Passes game events and requests about cells on to the one VoxelController. Game_Start loads the
 * table of models and puts the controller in the scene; LoadModle then looks up a file by name,
 * has it built and picks which view shows. Calls for a cell drop its depth, since the painting
 * face is a single layer, and the changes they make are finished by the matching submit call.
 */
#include "voxel/voxel_manager.h"

#include "common/game_respons.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/resources/assets.h"
#include "engine/resources/template.h"
#include "voxel/model/voxel_controller.h"
#include "voxel/voxel_resources.h"

using namespace engine;
using VoxelEngine2::VoxelBlock;
using VoxelEngine2::VoxelController;

namespace {

constexpr int kNoLevel = -1;

// Makes a bare controller when there is none, so the template has to be instantiated before the
// first call.
VoxelController& Controller() { return VoxelController::Instance(); }

Vec3i OnFace(Vec3i cell) { return {cell.x, cell.y, 0}; }

}  // namespace

void VoxelManager::RegisterEvent() {
  GameRespons::LoadModle.Add(this, &VoxelManager::LoadModle);
  GameRespons::Game_Start.Add(this, &VoxelManager::Game_Start);
  GameRespons::SceneFlash.Add(this, &VoxelManager::SceneFlash);
  GameRespons::GetCenterPoint.Add(this, &VoxelManager::GetCenterPoint);
  GameRespons::Btn_Return.Add(this, &VoxelManager::Btn_Return);
  GameRespons::GameFinish_ForMesh.Add(this, &VoxelManager::GameFinish);
  GameRespons::Animation_ColoringOver.Add(this, &VoxelManager::Animation_ColoringOver);
  GameRespons::Replay.Add(this, &VoxelManager::Replay);
  GameRespons::Animation_StarPlay.Add(this, &VoxelManager::Animation_StarPlay);
  GameRespons::OnNumberAlpha.Add(this, &VoxelManager::OnNumberAlpha);
}

void VoxelManager::Game_Start() {
  m_VoxelAssets = Assets::Load<VoxelAssets>(kVoxelTablePath);
  if (const auto controller = Assets::Load<Template>(kVoxelControllerPath)) controller->Instantiate(&Object());
  // Throws when two models share a name, by which time the controller is already in place.
  if (m_VoxelAssets) m_VoxelAssets->InitDict();
}

bool VoxelManager::LoadModle(const std::string& name, int level) {
  if (!m_VoxelAssets) return false;
  const auto bytes = m_VoxelAssets->GetFile(name);
  // Only logged, because the call below still has to run: it clears the previous model and then
  // reports the failure.
  if (!bytes) Log::Error("voxelBytes read null");
  if (!Controller().ParseExternal(bytes)) return false;
  ShowLevel(level);
  if (IsFinish(level)) ChangeNumberAlpha(0);
  return true;
}

// The level is one below the layer: layer 3 gives level 2, and layer 0 gives kNoLevel.
void VoxelManager::SceneFlash(int layer) { ShowLevel(layer - 1); }

void VoxelManager::GetCenterPoint(Vec3 centre, SceneObject& boxs_parent, SceneObject& boxs) {
  Controller().AdjustPos(centre, boxs_parent, boxs);
}

void VoxelManager::Btn_Return(int /*target*/) {
  ShowLevel(kNoLevel);
  Controller().ClearRunTimeVoxel();
}

void VoxelManager::GameFinish() { ShowFull(); }

void VoxelManager::Animation_ColoringOver(int /*layer*/) { ShowFull(); }

void VoxelManager::Animation_StarPlay() { ShowLevel(kNoLevel); }

void VoxelManager::OnNumberAlpha(float alpha) { ChangeNumberAlpha(alpha); }

SceneObject* VoxelManager::GetRuntimeVoxelTrans() const {
  // Asking must not make a bare controller, which would keep the template's out of use.
  const VoxelController* controller = VoxelController::InstanceNotAutoCreate();
  return controller ? controller->Root() : nullptr;
}

void VoxelManager::CaculatePaintedNumber(std::span<const SceneBox* const> cells) {
  VoxelController& controller = Controller();
  for (const SceneBox* cell : cells) {
    // Text that is not a number costs only its own cell; the others go on and are submitted
    // together at the end.
    if (const auto number = ParseNumber<int>(cell->number)) {
      controller.PaintedNumberByBlock(*number, controller.GetPaintedBlock(OnFace(cell->pos)));
    } else {
      Log::Error("VoxelManager.CaculatePaintedNumber() : \"{}\" is not a number", cell->number);
    }
  }
  controller.SubmitPaintedChunkUV();
}

// The conversion cuts off fractions, so 2.9 falls in cell 2.
void VoxelManager::PaintedBlock(Vec3 position) { PaintedBlock(Vec3i(position)); }

void VoxelManager::PaintedBlock(Vec3i cell) { Controller().PaintedBlock(OnFace(cell)); }

void VoxelManager::ChangeBlockColor(Vec3 position, Color color) { ChangeBlockColor(Vec3i(position), color); }

void VoxelManager::ChangeBlockColor(Vec3i cell, Color color) { Controller().ChangeBlockColor(OnFace(cell), color); }

// Without a cell there, the place keeps its default values. Otherwise the cell's four colours
// start at firstVertex among the colours that Tinting opens for subMesh.
VoxelManager::BlockPlace VoxelManager::PlaceOf(Vec3 position) const {
  BlockPlace place;
  if (const VoxelBlock* block = Controller().GetPaintedBlock(OnFace(Vec3i(position)))) {
    place.subMesh = block->subMeshIndex;
    place.firstVertex = block->vertBeginIndex;
  }
  return place;
}

// Opening lists the chunk as changed. After a submit the colours must be opened again before more
// is written, or the mesh is not told of it.
void VoxelManager::Tinting::Open(int subMesh) {
  subMesh_ = subMesh;
  colors_ = Controller().EditColors(subMesh);
}

void VoxelManager::SubmitPaintedChunkColors() { Controller().SubmitPaintedChunkColors(); }

void VoxelManager::ShowBlock(Vec3 position, bool active) { Controller().ShowBlock(OnFace(position), active); }

void VoxelManager::SubmitPaintedChunkBlockAlpha() { Controller().SubmitPaintedChunkUV2(); }

void VoxelManager::ChangeNumberAlpha(float alpha) { Controller().ChangePaintedNumberAlpha(Clamp01(alpha)); }

// A finished level shows the full model and hides the painting face; any other does the reverse.
void VoxelManager::ShowLevel(int level) { Controller().ShowTransparentVoxel(IsFinish(level)); }
