#pragma once

// The benchmarks of the real game. A process can start that only once, and no other engine beside it: so they share one
// game, and must be registered after all the others, in this order.
namespace bench {

void RegisterPainting();
void RegisterScreens();

}  // namespace bench
