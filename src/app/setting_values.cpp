#include "app/setting_values.h"

#include <fmt/format.h>

#include <regex>

#include "engine/core/text.h"

namespace app {
namespace {

constexpr int kShortestSide = 240, kLongestSide = 8192;

// A screen's shape, width to height.
struct Shape {
  int width, height;
};
// Every window fits a screen from the squarest shape to the tallest, as the driver measured. On a squarer screen the
// tab bar covers the foot of a scene's card, and the placeholder video runs off the bottom; squarer still, the guide
// loses its close button and the gallery its first row. On a taller one, a model that has just opened is wider than
// the screen.
constexpr Shape kSquarest{2, 3}, kTallest{9, 21};

bool IsBetweenTheShapes(int width, int height) {
  // width / height at most kSquarest's and at least kTallest's; the sides are short enough to multiply.
  return width * kSquarest.height <= height * kSquarest.width && width * kTallest.height >= height * kTallest.width;
}

// Longer than any sound address, and short enough for the matcher's stack.
constexpr size_t kLongestText = 2048;

std::optional<std::string> Matching(std::string_view text, const char* pattern) {
  const bool matches = text.size() <= kLongestText && std::regex_match(text.begin(), text.end(), std::regex(pattern));
  return matches ? ReadText(text) : std::nullopt;
}

std::optional<int> ReadSide(std::string_view text) {
  const std::optional<int> side = engine::ParseNumber<int>(text);
  return side >= kShortestSide && side <= kLongestSide ? side : std::nullopt;
}

}  // namespace

std::optional<std::string> ReadText(std::string_view text) { return std::string(text); }

std::optional<bool> ReadSwitch(std::string_view text) {
  return ReadChoice<bool>(text, {{"on", true}, {"true", true}, {"off", false}, {"false", false}});
}

std::optional<engine::Vec2i> ReadScreenSize(std::string_view text) {
  const std::vector<std::string> sides = engine::Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  const std::optional<int> width = ReadSide(sides[0]), height = ReadSide(sides[1]);
  if (!width || !height || !IsBetweenTheShapes(*width, *height)) return std::nullopt;
  return engine::Vec2i(*width, *height);
}

std::string_view ScreenSizes() {
  static const std::string words =
      fmt::format("a size such as 1080x1920, of a shape from {}:{} to {}:{} (width:height) and sides of {} to {}",
                  kSquarest.width, kSquarest.height, kTallest.width, kTallest.height, kShortestSide, kLongestSide);
  return words;
}

std::optional<std::string> ReadHostName(std::string_view text) { return Matching(text, "[-.A-Za-z0-9]+(:[0-9]+)?"); }

std::optional<std::string> ReadMailAddress(std::string_view text) {
  return Matching(text, "[-+._A-Za-z0-9]+@[-.A-Za-z0-9]+");
}

std::optional<std::string> ReadLocale(std::string_view text) { return Matching(text, "([a-z]{2,3}(_[A-Z]{2})?)?"); }

std::optional<std::string> ReadWebAddress(std::string_view text) { return Matching(text, R"((https?://\S+)?)"); }

}  // namespace app
