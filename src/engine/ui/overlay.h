#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

struct FlatGeometry;

// Diagnostic texts and buttons above everything else. They need no objects and last one frame: ask for them from
// OnFrame. Areas are screen pixels from the bottom left, and the overlay stops no touches.
class Overlay {
 public:
  // Starts at the area's top left corner and is not wrapped.
  static void Label(const Rect& area, std::string text, float fontSize, Color color = kWhite,
                    Color background = kTransparent);

  // True in the frame in which the pointer is released on it.
  static bool Button(const Rect& area, std::string text, float fontSize);

 private:
  friend class Interface;
  static void Clear();
  static void Paint(FlatGeometry& geometry);
};

}  // namespace engine
