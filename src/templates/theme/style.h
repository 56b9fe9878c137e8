#pragma once

// The colours and type sizes of the interface. Every colour that carries text has a contrast of 4.5 : 1 or more to it.

#include "engine/core/color.h"

namespace templates {

// Texts on light ground.
inline constexpr engine::Color kInk = engine::Color::Hex(0x460059);
inline constexpr engine::Color kSoftInk = engine::Color::Hex(0x6f5288);

// Grounds for white text.
inline constexpr engine::Color kViolet = engine::Color::Hex(0x7a45e5);
inline constexpr engine::Color kBerry = engine::Color::Hex(0xc92273);
inline constexpr engine::Color kGreen = engine::Color::Hex(0x0a8560);

// Grounds for ink.
inline constexpr engine::Color kMist = engine::Color::Hex(0xf4eeff);
inline constexpr engine::Color kLilac = engine::Color::Hex(0xe6d9fb);
inline constexpr engine::Color kCream = engine::Color::Hex(0xfff2cf);
inline constexpr engine::Color kGold = engine::Color::Hex(0xffc83d);

// Accents that carry no text.
inline constexpr engine::Color kPink = engine::Color::Hex(0xff5c9e);
inline constexpr engine::Color kMint = engine::Color::Hex(0x2fcf9f);
inline constexpr engine::Color kLavender = engine::Color::Hex(0xc7b0f2);
inline constexpr engine::Color kDusk = engine::Color::Hex(0x1d0a2e, 0.62f);

// A kind of text. All of them shrink when a translation would not fit.
struct Type {
  float size;
  engine::Color color = kInk;
  bool isBold = true;
  bool wraps = false;
  // From 0 for the left edge to 1 for the right.
  float alignment = 0.5f;

  constexpr Type In(engine::Color other) const { return {size, other, isBold, wraps, alignment}; }
  constexpr Type Aligned(float other) const { return {size, color, isBold, wraps, other}; }
  constexpr Type Left() const { return Aligned(0); }
  constexpr Type Right() const { return Aligned(1); }
  constexpr Type Wrapped() const { return {size, color, isBold, true, alignment}; }
};

inline constexpr Type kDisplay{80};
inline constexpr Type kTitle{62};
inline constexpr Type kHeading{48};
inline constexpr Type kBody{.size = 42, .color = kSoftInk, .isBold = false, .wraps = true};
inline constexpr Type kCaption{36};
inline constexpr Type kSmall{30, kSoftInk};

// The least width and height of anything that is tapped.
inline constexpr float kTouchSize = 120;

}  // namespace templates
