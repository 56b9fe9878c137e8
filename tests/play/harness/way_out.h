#pragma once

#include "play/harness/player.h"

// Gets to the bare menu from whatever is on the screen, by the buttons that close, decline and go back.
// Throws when two minutes of that lead nowhere.
void FindWayToMenu(Player& player);

// Closes whatever lies over the model that is being opened or painted, in the same way.
void UncoverModel(Player& player);
