#pragma once

namespace Game::UI {

// Stretches lengths that were chosen for a 1920 by 1080 screen to a screen of another shape.
// The integer forms round a half to the even neighbour.
struct ScreenAdaptUtil {
  static constexpr int width_designed = 1920;
  static constexpr int height_designed = 1080;

  // Grows on a screen that is higher for its width than the design.
  static float LengthFromHeight(float length);
  static int LengthFromHeight(int length);

  // Grows on a screen that is wider for its height than the design.
  static float LengthFromWidth(float length);
  static int LengthFromWidth(int length);
};

}  // namespace Game::UI
