/*
 * Turns a JSON score into a flat list of notes with start, length and frequency. AddTrack walks a
 * track's words one step at a time and appends to the list that the tracks share, and the longest
 * track sets the duration.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

namespace bake {
namespace {

const Instrument& InstrumentNamed(const std::string& name) {
  const auto found = std::ranges::find(kInstruments, name, &Instrument::name);
  if (found == std::end(kInstruments)) throw std::runtime_error("no instrument \"" + name + "\"");
  return *found;
}

double FrequencyOf(const std::string& pitch) {
  constexpr std::string_view kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
  constexpr double kC0 = 16.3516;
  const auto name = std::ranges::find(kNames, pitch.substr(0, pitch.size() - 1));
  // An empty pitch fails the name test first, so back() is not called on it.
  if (name == std::end(kNames) || pitch.back() < '0' || pitch.back() > '7') {
    throw std::runtime_error("\"" + pitch + "\" is not a pitch from C0 to B7");
  }
  // Each octave doubles the frequency. A4 is 4 + 9/12 octaves above C0, which gives 440.
  return kC0 * std::exp2(pitch.back() - '0' + double(name - kNames) / std::size(kNames));
}

void AddTrack(const nlohmann::json& track, Score& score) {
  const Instrument& instrument = InstrumentNamed(track.at("instrument"));
  const float level = track.value("level", 1.0f);
  const double step = track.at("step");
  if (step <= 0) throw std::runtime_error("a step must be longer than 0");

  std::stringstream words;
  // The space keeps the last word of a line apart from the first of the next.
  for (const std::string line : track.at("notes")) words << line << ' ';

  double now = 0;
  // Starts at the end of the list, so a leading "-" cannot lengthen notes of the previous track.
  size_t firstSounding = score.notes.size();
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    if (word != "-") firstSounding = score.notes.size();
    if (word != "-" && word != ".") {
      std::istringstream chord(word);
      for (std::string pitch; std::getline(chord, pitch, '+');) {
        score.notes.push_back({instrument, now, 0, FrequencyOf(pitch), level});
      }
    }
    // New notes start with length 0 and get their first step here. With a step of 0.5, "C4 - ."
    // gives one note of length 1: "-" extends it, and "." moves firstSounding past it.
    for (Note& note : std::span(score.notes).subspan(firstSounding)) note.length += step;
    now += step;
  }
  score.seconds = std::max(score.seconds, now);
}

}  // namespace

Score ReadScore(std::string_view json) {
  const auto source = nlohmann::json::parse(json);
  Score score;
  score.peak = source.at("peak");
  score.room = source.value("room", 0.0f);
  score.loop = source.value("loop", false);
  for (const auto& track : source.at("tracks")) AddTrack(track, score);
  if (score.peak <= 0 || score.peak >= 1) throw std::runtime_error("the peak must lie between 0 and 1");
  if (score.notes.empty()) throw std::runtime_error("has no notes");
  return score;
}

}  // namespace bake
