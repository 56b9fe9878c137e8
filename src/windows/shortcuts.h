#pragma once

// What nearly every window asks of the rest of the game.

#include <string_view>

#include "data/tables/excel_data_mgr.h"
#include "engine/scene/scene_object.h"
#include "services/analytics/event_params.h"

void PlayButtonSound();

// Makes an item of a list from the template at that path. Throws when there is none.
engine::SceneObject& MakeItem(std::string_view templatePath, engine::SceneObject& list);

// Reports an event about the open model: its number as "stage", followed by `details`.
void ReportStageEvent(std::string_view id, const services::EventParams& details = {});

// A share from 0 to 1 in tenths of a percent, cut down so that only the whole reads as 100 %.
int TenthsOfPercent(float share);
