/*
 * Pins down conventions that other engine code builds on: the order and handedness of rotations,
 * strict number parsing, URL escaping by bytes, and PNG coding that gives back the same pixels.
 */
#include <gmock/gmock.h>

#include "engine/core/math.h"
#include "engine/core/picture.h"
#include "engine/core/text.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

TEST(Math, EulerAnglesApplyZThenXThenYInALeftHandedSpace) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  // Z turns right to up, X turns up to forward, and Y turns forward to right again; another order
  // would end elsewhere.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
  EXPECT_THAT(ToEuler(FromEuler({20, -45, 10})), IsNear(Vec3(20, 315, 10)));
  EXPECT_THAT(LookRotation({1, -1, 0}) * kForward, IsNear(glm::normalize(Vec3(1, -1, 0))));
  // Straight down is parallel to the up axis, so the two alone do not settle a sideways direction.
  EXPECT_THAT(LookRotation(-kUp) * kForward, IsNear(-kUp));
}

TEST(Text, NumbersMustFillTheTextAndFit) {
  EXPECT_EQ(ParseNumber<int>(" +12 "), 12);
  EXPECT_EQ(ParseNumber<float>("0.5"), 0.5f);
  for (const char* text : {"", "1x", "+-1", "99999999999", "1.5"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
}

TEST(Text, UrlEscapingLeavesNothingWithAMeaning) { EXPECT_EQ(EscapeUrl("a b&c=é"), "a%20b%26c%3D%C3%A9"); }

TEST(Picture, PngKeepsTheRowsTheRightWayUp) {
  Picture picture(2, 3);
  picture.At(1, 0) = {10, 20, 30, 40};
  EXPECT_EQ(DecodePng(EncodePng(picture)).value().pixels, picture.pixels);
  EXPECT_FALSE(DecodePng("\x89PNG but not really"));
}

}  // namespace
