#pragma once

namespace engine {

// Makes the process keep a good deal of the memory that it frees, for its next allocations. Left to itself the
// allocator hands a model's meshes back to the system, and getting those pages again takes far longer than meshing.
// The Engine calls this as it starts.
void KeepFreedMemory();

}  // namespace engine
