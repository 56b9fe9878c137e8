#pragma once

// The grammar of a model's text: lines of words, nested by braces. docs/content.md describes the language.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace bake {

// A fault that is already placed in the text. It reads "line 12: reason".
class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, std::string_view reason);
};

// One line, and the lines between its "{" and the matching "}".
struct Statement {
  int line = 0;
  std::vector<std::string> words;
  std::vector<Statement> block;
};

std::vector<Statement> ParseScript(std::string_view text);

// The cells from `first` to `last` on one axis, both included.
struct Range {
  float Middle() const { return (first + last) / 2; }
  float HalfLength() const { return (last - first + 1) / 2; }

  float first = 0;
  float last = 0;
};

// One of the six directions along the axes.
struct Direction {
  engine::Vec3i Step() const;

  int axis = 1;
  int sign = 1;
};

// Takes a statement's words from the left. A word that is missing or of the wrong kind is a std::runtime_error.
class Words {
 public:
  explicit Words(const Statement& statement) : words_(statement.words), block_(statement.block) {}

  bool Empty() const { return words_.empty(); }
  bool NextIsNumeric() const;
  std::span<const Statement> Block() const { return block_; }

  // Takes the next word only if it is this one.
  bool Accept(std::string_view word);

  const std::string& Word();
  float Number();
  int Count();                     // 1 to 256
  Range Cells();                   // "4", "2..7", "5~2" (3..7), "~2" (-2..2) or "*" (all)
  engine::Vec3 Point();            // "x,y,z"
  Direction Axis();                // "x", "-y", ...
  std::vector<Direction> Sides();  // "front", "left,right", ...

  // As many "x,y" or "x,y,z" as follow, which must be `fewest` or more.
  std::vector<engine::Vec2> Pairs(size_t fewest);
  std::vector<engine::Vec3> Points(size_t fewest);

  // All that is left, with the words of the block.
  std::vector<std::string> Rest();

  // Fails when words or a block are left over.
  void End() const;

 private:
  template <class Vector>
  std::vector<Vector> Vectors(size_t fewest);

  std::span<const std::string> words_;
  std::span<const Statement> block_;
};

}  // namespace bake
