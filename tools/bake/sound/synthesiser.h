#pragma once

#include "bake/sound/samples.h"
#include "bake/sound/score.h"

namespace bake {

// Plays the score. A loop is exactly as long as its score; anything else lasts until it has died away.
Samples Perform(const Score& score);

}  // namespace bake
