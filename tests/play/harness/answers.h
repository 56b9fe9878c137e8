/*
 * Lets the harness turn the driver's JSON straight into these structs, since the conversions at
 * the end are what nlohmann::json calls for an object or an array of them. Except in UiElement,
 * the member names double as JSON keys, so renaming a member changes what is read.
 */
#pragma once

// The driver's answers, and the lines of the analytics journal, as plain records.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

struct UiElement {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is the name. The
  // view points into `path` and must not outlive it.
  std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }

  std::string path;
  engine::Rect rect;
  std::string text;
};

struct ModelEntry {
  std::string name;
  std::string scene;
  int cells = 0;
  float progress = 0;
};

struct Cell {
  engine::Vec2 Centre() const { return {x, y}; }

  int id = 0;
  int number = 0;
  bool painted = false;
  float x = 0, y = 0;
  float depth = 0;  // In front of the camera, in world units.
};

struct GameState {
  // Class names, such as "Panle_Menu".
  std::vector<std::string> windows;
  std::string model;
  int number = 0, painted = 0, total = 0;
  int steps = 0, limit = 0;
  int bucket = 0, magnifier = 0, bomb = 0;
  std::string scene;
  std::vector<std::string> placed;
};

struct AnalyticsEvent {
  std::string service;
  std::string name;
  nlohmann::json params;
};

// Turns a corner and a size into two corners: [10, 20, 30, 40] becomes (10, 20) to (40, 60). Only
// "text" may be missing.
inline void from_json(const nlohmann::json& json, UiElement& element) {
  const auto [x, y, width, height] = json.at("rect").get<std::array<float, 4>>();
  element = {json.at("path"), {{x, y}, {x + width, y + height}}, json.value("text", "")};
}

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ModelEntry, name, scene, cells, progress)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Cell, id, number, painted, x, y, depth)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(GameState, windows, model, number, painted, total, steps, limit, bucket, magnifier,
                                   bomb, scene, placed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(AnalyticsEvent, service, name, params)
