#pragma once

// The voxel engine's packaged resources, by path.

// The VoxelAssets that lists every file of the folder kVoxelModelFolder.
inline constexpr const char* kVoxelTablePath = "VoxelAsset";
inline constexpr const char* kVoxelModelFolder = "Voxels";

// The Template that carries the VoxelController.
inline constexpr const char* kVoxelControllerPath = "CoustomVoxel";

// Makes them loadable, and the two shaders. Call it once the engine runs, before the first scene is loaded.
void RegisterVoxelResources();
