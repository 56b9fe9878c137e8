/*
 * Loads a model and keeps two views of it: the full model, and a flat front face whose cells are
 * painted, tinted, numbered and shown one by one. ParseExternal clears, reads and builds in a
 * fixed order. After that a cell leads to its block, the block to a chunk and four vertices, and
 * Edit hands those out while noting the chunk in changedChunks_. The submit methods then visit the
 * noted chunks, one channel at a time.
 */
#include "voxel/model/voxel_controller.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "voxel/meshing/to_mesh.h"

using namespace engine;

namespace VoxelEngine2 {
namespace {

// From the middle of a cell's front to its corner.
constexpr Vec3 kToCellCorner{-0.5f, -0.5f, 0};

void Place(SceneObject* root, Vec3 position, SceneObject& parent) {
  if (!root) return;
  root->SetLocalPosition(position);
  root->SetLocalRotation(kNoRotation);
  root->SetLocalScale(Vec3(1));
  root->SetParent(&parent, Keep::Local);
}

}  // namespace

bool VoxelController::ParseExternal(std::optional<std::string_view> bytes) {
  if (!runtimePaintedVoxelMat) return false;
  ClearRunTimeVoxel();
  if (!Read(bytes)) return false;
  ParsePaintingFace(FaceType::Front);
  GenerateVoxelUnLimit();
  // Comes last, as it needs the painting grid as well as the root and the centre that
  // GenerateVoxelUnLimit sets.
  GeneratePaintingFaceVoxel();
  return true;
}

bool VoxelController::Read(std::optional<std::string_view> bytes) {
  // Or a file without a model would bring the previous one back.
  voxelParse.ForgetGrid();
  try {
    return voxelParse.ParseInternal(bytes) != nullptr;
  } catch (const VoxError& error) {
    Log::Error("VoxelController.ParseExternal() : {}", error.what());
    // Whatever the failed parse may have stored must not pass for a model.
    voxelParse.ForgetGrid();
    return false;
  }
}

void VoxelController::ParsePaintingFace(FaceType face) {
  if (face == FaceType::Front && voxelParse.Grid()) paintingBlocks = PaintingGrid::FrontOf(*voxelParse.Grid());
}

void VoxelController::GeneratePaintingFaceVoxel() {
  if (!Root() || !paintingBlocks) return Log::Error("runTimeVoxel没有创建");
  ClearPaintingMesh();
  runTimePaintingFaceVoxel = SceneObject::Create("RunTimePaintingFaceVoxel");
  for (SubMesh& quads : VoxelHelper::BuildPaintingChunk(*paintingBlocks, voxelParse.Colors())) {
    // The size before the push is the index of the new chunk, and blocks find their chunk by that
    // index.
    SceneObject& part = createVoxelMesh(paintingChunkDict.size(), runtimePaintedVoxelMat, runTimePaintingFaceVoxel);
    paintingChunkDict.push_back(PaintedChunk::Create(part, ToMesh(std::move(quads))));
  }
  runTimePaintingFaceVoxel->SetLocalPosition(-boxCenterPos);
}

// The full model's parts lie at minus the centre under their root, so the centre is added back to
// line both views up. For a centre of (8, 4, 2) the root goes to (7.5, 3.5, 2), and cell (0, 0)
// spans -0.5 to 0.5.
void VoxelController::AdjustPos(Vec3 /*position*/, SceneObject& /*boxParent*/, SceneObject& box) {
  Place(Root(), boxCenterPos + kToCellCorner, box);
  Place(runTimePaintingFaceVoxel, kToCellCorner, box);
}

void VoxelController::ShowTransparentVoxel(bool active) {
  FullModel::ShowTransparentVoxel(active);
  if (runTimePaintingFaceVoxel) runTimePaintingFaceVoxel->SetActive(!active);
}

void VoxelController::ClearRunTimeVoxel() {
  FullModel::ClearRunTimeVoxel();
  ClearPaintingMesh();
}

// The indices in changedChunks_ point into the chunk list, so both are emptied together. The
// painting grid stays, and its blocks then lead to no chunk.
void VoxelController::ClearPaintingMesh() {
  for (PaintedChunk& chunk : paintingChunkDict) chunk.Destroy();
  paintingChunkDict.clear();
  changedChunks_.clear();
}

PaintedChunk* VoxelController::GetPaintedChunk(int subMeshIndex) {
  return subMeshIndex >= 0 && subMeshIndex < std::ssize(paintingChunkDict) ? &paintingChunkDict[subMeshIndex] : nullptr;
}

const VoxelBlock* VoxelController::GetPaintedBlock(Vec3i cell) const {
  return paintingBlocks ? paintingBlocks->At(cell) : nullptr;
}

template <class Value>
std::span<Value> VoxelController::Edit(const VoxelBlock* block, StagedChannel<Value> PaintedChunk::* channel) {
  PaintedChunk* chunk = block ? GetPaintedChunk(block->subMeshIndex) : nullptr;
  if (!chunk) return {};
  // Has to be asked before the channel is opened, since opening counts as a change; this way a
  // chunk is listed once, however many of its cells change.
  if (!chunk->HasChanges()) changedChunks_.push_back(block->subMeshIndex);
  return (chunk->*channel).Edit(*block);
}

void VoxelController::SubmitChanged(void (PaintedChunk::*submit)()) {
  for (const int index : changedChunks_) (paintingChunkDict[index].*submit)();
  // A chunk with changed colours and uv stays listed after its colours are submitted, until its uv
  // is too.
  std::erase_if(changedChunks_, [this](int index) { return !paintingChunkDict[index].HasChanges(); });
}

// Without a block Edit gives an empty span, so the loop never reaches the block's colour index.
void VoxelController::PaintedBlock(Vec3i cell) {
  const VoxelBlock* block = GetPaintedBlock(cell);
  for (Color& vertex : Edit(block, &PaintedChunk::colors)) vertex = voxelParse.Colors()[block->colorIndex].WithAlpha(0);
}

void VoxelController::PaintedMultiBlocks(std::span<const Vec3i> cells) {
  for (const Vec3i cell : cells) PaintedBlock(cell);
}

void VoxelController::ChangeBlockColor(Vec3i cell, Color color) {
  for (Color& vertex : Edit(GetPaintedBlock(cell), &PaintedChunk::colors)) vertex = color.WithAlpha(vertex.a);
}

std::span<Color> VoxelController::EditColors(int subMeshIndex) {
  PaintedChunk* chunk = GetPaintedChunk(subMeshIndex);
  if (!chunk) return {};
  if (!chunk->HasChanges()) changedChunks_.push_back(subMeshIndex);
  return chunk->colors.Edit();
}

void VoxelController::SubmitPaintedChunkColors() { SubmitChanged(&PaintedChunk::SubmitCol); }

void VoxelController::ShowBlock(Vec3i cell, bool active) {
  std::ranges::fill(Edit(GetPaintedBlock(cell), &PaintedChunk::uv2), Vec2(active ? 1 : 0, 0));
}

void VoxelController::ShowMultiBlocks(std::span<const Vec3i> cells, bool active) {
  for (const Vec3i cell : cells) ShowBlock(cell, active);
}

void VoxelController::SubmitPaintedChunkUV2() { SubmitChanged(&PaintedChunk::SubmitUV2); }

void VoxelController::PaintedNumberByBlock(int number, const VoxelBlock* block) {
  const std::span<Vec2> quad = Edit(block, &PaintedChunk::uv);
  if (!quad.empty()) VoxelHelper::CalculateFaceUVByNumber(number, 0, quad);
}

void VoxelController::SubmitPaintedChunkUV() { SubmitChanged(&PaintedChunk::SubmitUV); }

// The chunks share this material, so one write reaches the whole face.
void VoxelController::ChangePaintedNumberAlpha(float alpha) {
  if (runtimePaintedVoxelMat) runtimePaintedVoxelMat->SetFloat("_NumberAlpha", alpha);
}

}  // namespace VoxelEngine2
