#pragma once

#include <memory>
#include <span>
#include <string>

#include "common/scene_box.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/singleton.h"
#include "voxel/meshing/cube_faces.h"
#include "voxel/voxel_assets.h"

// The game's only door to the voxel engine. Models come and go through the events of GameRespons, which it handles
// from its first use on; the cells of the painting face are changed by direct calls.
//
// A cell is addressed by the whole parts of its x and y. An address without a cell is ignored.
class VoxelManager : public Game::VendraSingleton<VoxelManager> {
 public:
  // From this level on a model counts as finished, and shows in 3-D in place of its painting face.
  static constexpr int kFinishedLevel = 256;

  // Builds the model in place of the previous one. False, with nothing built, when the table lacks it or its file is
  // malformed; whoever raised the event of this name can tell by GetRuntimeVoxelTrans.
  bool LoadModle(const std::string& name, int level);

  // The full model's root, whose pivot is the model's centre; null while no model is built.
  engine::SceneObject* GetRuntimeVoxelTrans() const;

  // Writes these cells' numbers on the face. They show at once.
  void CaculatePaintedNumber(std::span<const SceneBox* const> cells);

  // Gives the cell its own colour for good, which takes its number away.
  void PaintedBlock(engine::Vec3 position);
  void PaintedBlock(engine::Vec3i cell);

  // Tints the cell, painted or not. The colour's alpha is not used.
  void ChangeBlockColor(engine::Vec3 position, engine::Color color);
  void ChangeBlockColor(engine::Vec3i cell, engine::Color color);

  // Where a cell lies in the face's meshes. One who tints the same cells again and again keeps it, and spares each
  // tint the search for the address. It holds until the face is built anew, as a model opens: one kept from before
  // tints a cell of the new face, or none. The place of an address without a cell tints nothing.
  class BlockPlace {
   private:
    friend class VoxelManager;
    int subMesh = -1;
    int firstVertex = 0;
  };
  BlockPlace PlaceOf(engine::Vec3 position) const;

  // A run of tints by place, as ChangeBlockColor would make them, for a retint of many cells: it looks no cell up, and
  // a sub-mesh only when the places move on to another. Its tints reach the screen with SubmitPaintedChunkColors, and
  // it must not be used after that.
  class Tinting {
   public:
    void Tint(BlockPlace place, engine::Color color) {
      if (place.subMesh != subMesh_) Open(place.subMesh);
      const size_t first = place.firstVertex;
      if (first + VoxelEngine2::kQuadVertices > colors_.size()) return;
      for (engine::Color& vertex : colors_.subspan(first, VoxelEngine2::kQuadVertices)) {
        vertex = color.WithAlpha(vertex.a);
      }
    }

   private:
    void Open(int subMesh);

    int subMesh_ = -1;
    std::span<engine::Color> colors_;  // Of that sub-mesh.
  };

  // Paints and tints are written into the face at once, and are sure to reach the screen only with this call, due
  // before the frame is drawn.
  void SubmitPaintedChunkColors();

  // Every cell starts hidden.
  void ShowBlock(engine::Vec3 position, bool active);

  // The same for ShowBlock.
  void SubmitPaintedChunkBlockAlpha();

  // The opacity of all numbers, kept within 0 to 1.
  void ChangeNumberAlpha(float alpha);

  // Shows the full model at a finished level and hides it at any other.
  void ShowLevel(int level);
  void ShowFull() { ShowLevel(kFinishedLevel); }
  static bool IsFinish(int level) { return level >= kFinishedLevel; }

 private:
  void OnInit() override { RegisterEvent(); }
  void RegisterEvent();

  void Game_Start();
  void SceneFlash(int layer);
  void GetCenterPoint(engine::Vec3 centre, engine::SceneObject& boxs_parent, engine::SceneObject& boxs);
  void Btn_Return(int target);
  void GameFinish();
  void Animation_ColoringOver(int layer);
  void Replay() {}
  void Animation_StarPlay();
  void OnNumberAlpha(float alpha);

  std::shared_ptr<VoxelAssets> m_VoxelAssets;
};
