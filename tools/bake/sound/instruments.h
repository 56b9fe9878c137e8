#pragma once

#include <array>
#include <string_view>

namespace bake {

// One sine of an instrument's tone.
struct Partial {
  float ratio = 1;  // Of the note's frequency.
  float level = 0;
  float decay = 1;  // Seconds in which it falls to about a third.
};

// A tone made of a few decaying sines.
struct Instrument {
  std::string_view name;
  float attack;   // Seconds to full level.
  float release;  // Seconds from the end of the note to silence.
  std::array<Partial, 3> partials;
  float bend = 0;         // How far off its pitch a note starts, as a share of the frequency.
  float bendDecay = 0.1;  // Seconds in which two thirds of that are gone.
};

inline constexpr Instrument kInstruments[] = {
    {"marimba", 0.002, 0.25, {{{1, 1, 0.09}, {4, 0.16, 0.025}, {9.2, 0.03, 0.008}}}},
    {"kalimba", 0.004, 1.6, {{{1, 1, 0.5}, {2, 0.14, 0.22}, {5.4, 0.04, 0.04}}}},
    {"celesta", 0.003, 1.4, {{{1, 1, 0.55}, {2.002, 0.24, 0.3}, {4.01, 0.07, 0.12}}}},
    {"pad", 0.9, 1.3, {{{0.998, 1, 7}, {1.002, 0.6, 7}, {2.001, 0.2, 4}}}},
    {"bass", 0.02, 0.5, {{{1, 1, 1.5}, {2, 0.35, 0.8}, {3, 0.08, 0.4}}}},
    {"bubble", 0.003, 0.09, {{{1, 1, 0.032}, {2, 0.07, 0.015}}}, -0.45, 0.014},
    {"thump", 0.004, 0.45, {{{1, 1, 0.14}, {1.52, 0.35, 0.07}, {2.7, 0.2, 0.035}}}, 2.2, 0.035},
};

}  // namespace bake
