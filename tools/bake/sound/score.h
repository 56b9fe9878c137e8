#pragma once

// A sound is written as a score, in JSON:
//
//   {"peak": 0.5, "room": 0.2, "loop": false,
//    "tracks": [{"instrument": "celesta", "level": 1, "step": 0.1, "notes": ["C5 E5 . G5+C6 - - |"]}]}
//
// Each word of a track lasts `step` seconds. It is a pitch such as F#4, a chord of pitches joined by "+", a rest "."
// or a "-" that holds what came before. A "|" is only for the eye. The instruments are those of instruments.h.

#include <string_view>
#include <vector>

#include "bake/sound/instruments.h"

namespace bake {

struct Note {
  Instrument instrument;
  double start = 0;   // Seconds.
  double length = 0;  // Seconds until its release begins.
  double frequency = 0;
  float level = 1;
};

struct Score {
  std::vector<Note> notes;
  double seconds = 0;  // The length of the longest track.
  float peak = 1;      // The level of the loudest sample.
  float room = 0;      // How much reverberation is heard.
  bool loop = false;   // What still rings at the end is heard at the start.
};

// Throws with the reason when the text is not a score.
Score ReadScore(std::string_view json);

}  // namespace bake
