#pragma once

// The props that help with painting. Events and the in-game window name them by these numbers.
enum class Prop { Bucket = 0, Magnifier = 1, Bomb = 2 };

// Any number that names no other prop means the bomb.
constexpr Prop PropNumbered(int number) { return number == 0 || number == 1 ? static_cast<Prop>(number) : Prop::Bomb; }
