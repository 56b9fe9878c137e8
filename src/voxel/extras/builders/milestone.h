#pragma once

#include "engine/core/log.h"

namespace VoxelEngine2 {

// A line that stands out among the many that a read logs.
inline void LogMilestone() { engine::Log::Info(">>>>>>>>>>>>>>>>>>>>>>>>>"); }

}  // namespace VoxelEngine2
