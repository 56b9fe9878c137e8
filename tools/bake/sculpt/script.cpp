/*
 * Turns a text into nested statements, then hands out one statement's words from the left,
 * converted to numbers, ranges, points or directions. ParseScript goes line by line and keeps a
 * stack of open blocks. Words is a view of a Statement and moves past what it takes, so the
 * statement has to outlive it. Its readers throw errors without a line number, which the caller
 * has to add.
 */
#include "bake/sculpt/script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <sstream>

#include "engine/core/text.h"
#include "voxel/file/vox_format.h"

namespace bake {

using namespace engine;
using VoxelEngine2::kMaxModelSize;

namespace {

// The stack in ParseScript starts with one entry for the whole text, so 32 blocks may be open at
// once and the 33rd fails.
constexpr size_t kDeepestBlock = 32;
constexpr float kLargestNumber = 1000;

using Directions = std::map<std::string_view, Direction>;

const Directions kAxes = {{"x", {0, 1}},   {"y", {1, 1}},   {"z", {2, 1}},
                          {"-x", {0, -1}}, {"-y", {1, -1}}, {"-z", {2, -1}}};
const Directions kSides = {{"right", {0, 1}}, {"top", {1, 1}},     {"back", {2, 1}},
                           {"left", {0, -1}}, {"bottom", {1, -1}}, {"front", {2, -1}}};

[[noreturn]] void Unexpected(std::string_view word, std::string_view wanted) {
  throw std::runtime_error(fmt::format("expected {}, not \"{}\"", wanted, word));
}

float ToNumber(std::string_view word) {
  const std::optional<float> number = ParseNumber<float>(word);
  // The comparison is negated so that NaN fails too, as it compares false with everything.
  if (!number || !(std::abs(*number) <= kLargestNumber)) Unexpected(word, "a number");
  return *number;
}

template <class Vector>
Vector ToVector(std::string_view word) {
  const std::vector<std::string> pieces = Split(word, ',');
  if (std::ssize(pieces) != Vector::length()) Unexpected(word, Vector::length() == 2 ? "x,y" : "x,y,z");
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) vector[i] = ToNumber(pieces[i]);
  return vector;
}

Direction ToDirection(const Directions& directions, std::string_view word, std::string_view wanted) {
  const auto found = directions.find(word);
  if (found == directions.end()) Unexpected(word, wanted);
  return found->second;
}

std::vector<std::string> WordsOfLine(const std::string& line) {
  // Without a "#", find gives npos and the whole line stays. Splitting at white space also drops a
  // carriage return at the end.
  std::istringstream stream(line.substr(0, line.find('#')));
  return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

ScriptError::ScriptError(int line, std::string_view reason)
    : std::runtime_error(fmt::format("line {}: {}", line, reason)) {}

std::vector<Statement> ParseScript(std::string_view text) {
  std::vector<Statement> open(1);  // the whole text, then each block that is not closed yet
  int number = 0;
  for (const std::string& line : Split(text, '\n')) {
    Statement statement{.line = ++number, .words = WordsOfLine(line)};
    if (statement.words.empty()) continue;

    // A "{" opens a block only as the last word. Alone on its line it leaves a statement without
    // words, which merely groups its block.
    if (statement.words.back() == "{") {
      if (open.size() > kDeepestBlock) throw ScriptError(number, "the blocks are nested too deeply");
      statement.words.pop_back();
      open.push_back(std::move(statement));
      continue;
    }
    if (statement.words.size() == 1 && statement.words[0] == "}") {
      if (open.size() == 1) throw ScriptError(number, "this \"}\" closes nothing");
      // The finished block takes the place of the "}" line. Once it is popped, the new back is its
      // parent, to which it is appended below.
      statement = std::move(open.back());
      open.pop_back();
    }
    open.back().block.push_back(std::move(statement));
  }
  if (open.size() > 1) throw ScriptError(open.back().line, "this \"{\" is never closed");
  return std::move(open.front().block);
}

Vec3i Direction::Step() const {
  Vec3i step(0);
  step[axis] = sign;
  return step;
}

// Judges by the first character alone, so "-x" passes as well and fails later, when it is read as
// a number.
bool Words::NextIsNumeric() const { return !Empty() && words_.front().find_first_of("-.0123456789") == 0; }

bool Words::Accept(std::string_view word) {
  if (Empty() || words_.front() != word) return false;
  Word();
  return true;
}

const std::string& Words::Word() {
  if (Empty()) throw std::runtime_error("the line ends too early");
  // Refers to the statement's own string, so it stays valid after the span moves on.
  const std::string& word = words_.front();
  words_ = words_.subspan(1);
  return word;
}

float Words::Number() { return ToNumber(Word()); }

int Words::Count() {
  const std::string& word = Word();
  // A word that cannot be parsed becomes 0 and fails the range check.
  const int count = ParseNumber<int>(word).value_or(0);
  if (count < 1 || count > kMaxModelSize) Unexpected(word, fmt::format("a count from 1 to {}", kMaxModelSize));
  return count;
}

Range Words::Cells() {
  const std::string_view word = Word();
  if (word == "*") return {-kLargestNumber, kLargestNumber};
  if (const size_t dots = word.find(".."); dots != word.npos) {
    const float from = ToNumber(word.substr(0, dots));
    const float to = ToNumber(word.substr(dots + 2));
    return {std::min(from, to), std::max(from, to)};
  }
  const size_t tilde = word.find('~');
  // Without a tilde, substr takes the whole word and the reach is 0, so "4" becomes the range from
  // 4 to 4.
  const float middle = tilde == 0 ? 0 : ToNumber(word.substr(0, tilde));
  const float reach = tilde == word.npos ? 0 : std::abs(ToNumber(word.substr(tilde + 1)));
  return {middle - reach, middle + reach};
}

Vec3 Words::Point() { return ToVector<Vec3>(Word()); }

// The first `fewest` words are taken whatever they look like, so a missing one is an error. After
// that the list ends at the first word that does not start like a number.
template <class Vector>
std::vector<Vector> Words::Vectors(size_t fewest) {
  std::vector<Vector> vectors;
  while (vectors.size() < fewest || NextIsNumeric()) vectors.push_back(ToVector<Vector>(Word()));
  return vectors;
}

std::vector<Vec2> Words::Pairs(size_t fewest) { return Vectors<Vec2>(fewest); }
std::vector<Vec3> Words::Points(size_t fewest) { return Vectors<Vec3>(fewest); }

Direction Words::Axis() { return ToDirection(kAxes, Word(), "an axis"); }

std::vector<Direction> Words::Sides() {
  std::vector<Direction> sides;
  for (const std::string& name : Split(Word(), ',')) sides.push_back(ToDirection(kSides, name, "a side"));
  return sides;
}

std::vector<std::string> Words::Rest() {
  std::vector<std::string> rest(words_.begin(), words_.end());
  for (const Statement& line : block_) rest.insert(rest.end(), line.words.begin(), line.words.end());
  // Nothing is left behind, so End passes afterwards.
  words_ = {};
  block_ = {};
  return rest;
}

void Words::End() const {
  if (!Empty()) Unexpected(words_.front(), "the end of the line");
  if (!block_.empty()) Unexpected("{", "the end of the line");
}

}  // namespace bake
