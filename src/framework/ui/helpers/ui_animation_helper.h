#pragma once

#include <array>
#include <optional>

#include "engine/rendering/camera.h"

namespace Game::UI::Core {

// The geometry of an effect in which lines shoot in from the screen's edges and frame a widget.
class UIAnimationHelper {
 public:
  enum class Edge { None, Top, Bottom, Left, Right };

  // A line from a corner of the widget, along one of its sides, to the edge of the screen.
  struct LineInfo {
    // The end pushed so far outwards that a slanting line of this width covers the edge.
    engine::Vec3 CalculateBetterEdgePoint_world() const;

    bool isValid = false;
    engine::Vec3 point1_widget_world{0};
    engine::Vec3 point2_edge_world{0};
    float width = 0;
    Edge edgeType = Edge::None;
  };

  // Four lines clockwise, the first from the bottom left corner upwards; nothing without a camera.
  static std::optional<std::array<LineInfo, 4>> CalculateTweenLines(const engine::Camera* uiCurrentCamera,
                                                                    engine::Vec3 bottom_left_world,
                                                                    engine::Vec3 top_left_world,
                                                                    engine::Vec3 top_right_world,
                                                                    engine::Vec3 bottom_right_world, float lineWidth);
};

}  // namespace Game::UI::Core
