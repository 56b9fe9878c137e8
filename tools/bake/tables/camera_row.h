#pragma once

#include "bake/models/model.h"
#include "data/tables/rows.h"

namespace bake {

// A row of mapinfo with the values that follow from the model's size: how the cameras frame it and how fast it replays.
table::mapinfoDefine CameraRow(const Model& model);

}  // namespace bake
