#pragma once

// Where the player goes next, in the numbers that the game's events carry.

// From a model: GameRespons::Btn_Return.
inline constexpr int kToMenu = 0, kToScene = 1;

// From a decorated scene: GameRespons::Return_Create.
inline constexpr int kToUnlockedModel = -1, kToScenesOrModel = 0, kToGallery = 1;
