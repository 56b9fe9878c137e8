#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/singleton.h"
#include "voxel/grid/painting_grid.h"
#include "voxel/meshing/cube_faces.h"
#include "voxel/model/full_model.h"
#include "voxel/model/painted_chunk.h"

namespace VoxelEngine2 {

// Owns the open model: its grid, the full model and the painting face. The game reaches it through the VoxelManager.
// A cell of the face is addressed as (x, y, 0); an address without a cell is ignored.
class VoxelController final : public Game::VendraSingleton<VoxelController>, public FullModel {
 public:
  VoxelController() : FullModel(FileAxes{}) {}

  // Until this has run, nothing can be loaded. The one controller in use runs it when it is created.
  void Init() { MakeMaterials(); }

  // Clears the model and builds the one of this ".vox" file. False, with nothing built, when there are no bytes, no
  // model in them or a fault.
  bool ParseExternal(std::optional<std::string_view> bytes);
  void Parse() {}

  // Takes the painting grid from that side of the model. Only the front is supported; any other does nothing.
  void ParsePaintingFace(FaceType face);

  // Builds the face under a new root "RunTimePaintingFaceVoxel". The full model must be built.
  void GeneratePaintingFaceVoxel();

  // Puts both roots under `box`, so that the cell (x, y) is centred on its point (x, y, 0).
  void AdjustPos(engine::Vec3 position, engine::SceneObject& boxParent, engine::SceneObject& box);

  // The face makes way while the full model shows: it would flicker against the model's front, and hang in the air
  // before the deeper parts.
  void ShowTransparentVoxel(bool active) override;

  // The face's root stays behind, empty, and goes with its parent.
  void ClearRunTimeVoxel() override;
  void ClearPaintingMesh();

  // Null where there is none. Whoever changes a chunk directly must submit it directly too.
  PaintedChunk* GetPaintedChunk(int subMeshIndex);
  const VoxelBlock* GetPaintedBlock(engine::Vec3i cell) const;

  // Painting gives a cell its own colour and marks it for good. Tinting sets r, g and b and leaves that mark alone.
  void PaintedBlock(engine::Vec3i cell);
  void PaintedMultiBlocks(std::span<const engine::Vec3i> cells);
  void ChangeBlockColor(engine::Vec3i cell, engine::Color color);
  // A sub-mesh's colours, to be changed in place by one who tints many of its cells at once; none where there is no
  // such sub-mesh. Submitted as the others are.
  std::span<engine::Color> EditColors(int subMeshIndex);
  void SubmitPaintedChunkColors();

  void ShowBlock(engine::Vec3i cell, bool active);
  void ShowMultiBlocks(std::span<const engine::Vec3i> cells, bool active);
  void SubmitPaintedChunkUV2();

  void PaintedNumberByBlock(int number, const VoxelBlock* block);
  void SubmitPaintedChunkUV();
  void ChangePaintedNumberAlpha(float alpha);

 private:
  void OnInit() override { Init(); }
  engine::SceneObject& OwnObject() const override { return Object(); }
  engine::Vec3 CenterOf(engine::Vec3i size) const override { return engine::Vec3(size) * 0.5f; }

  bool Read(std::optional<std::string_view> bytes);

  // The block's four values of a channel, to be changed; none when there is no such block or its chunk is gone.
  template <class Value>
  std::span<Value> Edit(const VoxelBlock* block, StagedChannel<Value> PaintedChunk::* channel);

  void SubmitChanged(void (PaintedChunk::*submit)());

  std::optional<PaintingGrid> paintingBlocks;
  std::vector<PaintedChunk> paintingChunkDict;  // By sub-mesh index.
  std::vector<int> changedChunks_;              // A submit visits only these, so its cost does not grow with the face.
  engine::Ref<engine::SceneObject> runTimePaintingFaceVoxel;
};

}  // namespace VoxelEngine2
