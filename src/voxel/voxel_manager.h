#pragma once

#include <memory>
#include <span>
#include <string>

#include "common/scene_box.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "framework/singleton.h"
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

  // Paints and tints reach the screen only with this call.
  void SubmitPaintedChunkColors();

  // Every cell starts hidden.
  void ShowBlock(engine::Vec3 position, bool active);

  // ShowBlock reaches the screen only with this call.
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
