/*
 * Runs the statements of a kit and then of a text on one Sculptor, whose clay, palette, key and
 * parts they share. A Context travels down by value: a modifier changes its own copy and runs the
 * rest of its line or its block, until a shape or a pixel layer is stamped into the clay.
 * Statements take effect in order, so colours and parts must be defined before they are used. At
 * the end the clay is cropped to its filled cells and copied into a grid.
 */
#include "bake/sculpt/sculpt.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "bake/sculpt/brush.h"
#include "bake/sculpt/lighting.h"
#include "engine/core/text.h"

namespace bake {

using namespace engine;

namespace {

// Uses may nest 16 deep; the 17th fails.
constexpr int kDeepestPart = 16;

// What the modifiers around a statement add up to.
struct Context {
  Context Placed(const Mat4& matrix) const {
    Context placed = *this;
    // The new matrix goes on the right, so an inner modifier acts in the space of the outer ones.
    // In "at 5,0,0 turn y 90 ..." the shape is turned around its own origin first and then moved.
    placed.brush.placement *= matrix;
    return placed;
  }

  // Looks up one step only. Chains are resolved when Swap adds an entry.
  ColorId Swapped(ColorId color) const { return swaps.contains(color) ? swaps.at(color) : color; }

  Brush brush;
  std::map<ColorId, ColorId> swaps;
  int partDepth = 0;
};

Mat4 Moving(Vec3 offset) { return glm::translate(Mat4(1), offset); }
Mat4 Scaling(Vec3 factors) { return glm::scale(Mat4(1), factors); }
// A negative axis gives a negative vector, which reverses the turn.
Mat4 Turning(Direction axis, float degrees) { return glm::rotate(Mat4(1), glm::radians(degrees), Vec3(axis.Step())); }

// The two sides of "name=value".
std::pair<std::string, std::string> SplitAssignment(const std::string& word) {
  const std::vector<std::string> sides = Split(word, '=');
  if (sides.size() != 2 || sides[0].empty()) {
    throw std::runtime_error(fmt::format("expected name=value, not \"{}\"", word));
  }
  return {sides[0], sides[1]};
}

// Runs statements on a lump of clay. A modifier reads its own words, then runs the rest of the line or the block.
class Sculptor {
 public:
  // A fault gets the line of the innermost statement that Run was working on. ScriptError has to
  // be caught first, as it is a runtime_error too and would otherwise gain another line number at
  // each outer level.
  void Run(std::span<const Statement> statements, const Context& context) {
    for (const Statement& statement : statements) {
      try {
        Run(Words(statement), context);
      } catch (const ScriptError&) {
        throw;
      } catch (const std::runtime_error& fault) {
        throw ScriptError(statement.line, fault.what());
      }
    }
  }

  // The first pass finds the smallest box around the filled cells, and the second copies them. The
  // grid counts colours from 0 and the clay from 1, so colour 1 is stored as 0.
  Sculpture Finish() const {
    CellBox filled;
    clay_.Bounds().ForEach([&](Vec3i cell) {
      if (clay_.IsFilled(cell)) filled = filled.With(cell);
    });
    if (filled.Empty()) throw std::runtime_error("no voxel");

    Sculpture sculpture{VoxelEngine2::VoxelGrid(filled.Size()), palette_.Colors(), filled.low};
    filled.ForEach([&](Vec3i cell) {
      if (const ColorId color = clay_.ColorAt(cell)) sculpture.grid.Set(cell - filled.low, color - 1);
    });
    return sculpture;
  }

 private:
  // Takes the words by value, so a modifier can run the same remainder several times and each run
  // starts at the same word.
  void Run(Words words, const Context& context) {
    static const std::map<std::string_view, void (Sculptor::*)(Words&, Context)> kVerbs = {
        {"colors", &Sculptor::Colors},   {"key", &Sculptor::Key},       {"part", &Sculptor::Part},
        {"use", &Sculptor::Use},         {"pixels", &Sculptor::Pixels}, {"at", &Sculptor::At},
        {"turn", &Sculptor::Turn},       {"scale", &Sculptor::Scale},   {"mirror", &Sculptor::Mirror},
        {"repeat", &Sculptor::Repeat},   {"around", &Sculptor::Around}, {"swap", &Sculptor::Swap},
        {"paint", &Sculptor::Paint},     {"over", &Sculptor::Over},     {"from", &Sculptor::From},
        {"scatter", &Sculptor::Scatter}, {"shade", &Sculptor::Shade},   {"shadow", &Sculptor::Shadow},
        {"outline", &Sculptor::Outline},
    };
    // This is how a modifier reaches its block: after "at 1,0,0 {" no words are left, and the
    // block runs in the changed context.
    if (words.Empty()) return Run(words.Block(), context);

    const std::string& verb = words.Word();
    if (const ShapeReader read = FindShapeReader(verb)) return Draw(read, words, context);
    if (!kVerbs.contains(verb)) throw std::runtime_error(fmt::format("unknown word \"{}\"", verb));
    (this->*kVerbs.at(verb))(words, context);
  }

  // Definitions.

  void Colors(Words& words, Context) {
    for (const std::string& word : words.Rest()) {
      const auto [name, hex] = SplitAssignment(word);
      palette_.Define(name, hex);
    }
  }

  void Key(Words& words, Context) {
    for (const std::string& word : words.Rest()) {
      const auto [letter, color] = SplitAssignment(word);
      if (letter.size() != 1) throw std::runtime_error(fmt::format("expected one letter, not \"{}\"", letter));
      // The colour is looked up now, but swaps are applied later, when the pixels are drawn.
      key_[letter[0]] = palette_.Find(color);
    }
  }

  void Part(Words& words, Context) {
    const std::string& name = words.Word();
    // Keeps a view of the statement, not a copy, and does not run it, so faults in the body show
    // up at the first use. A later part of the same name replaces this one.
    parts_.insert_or_assign(name, words);
  }

  // Drawing.

  void Draw(ShapeReader read, Words& words, Context context) {
    const ColorId color = context.Swapped(palette_.Find(words.Word()));
    const Shape shape = read(words);
    // Rejects leftover words or a block before the clay is touched.
    words.End();
    // Takes the empty cells out of the brush's set when the shape has no colour, as Paint does.
    if (color == kNoColor) context.brush.over.reset(kNoColor);
    context.brush.Stamp(shape, [color](Vec3) { return color; }, clay_);
  }

  void Pixels(Words& words, Context context) {
    const PixelLayer layer(words);
    // Checks the letters before anything is stamped. A failing key_.at would throw
    // std::out_of_range, which is not a runtime_error and would pass through Run without a line
    // number.
    for (const std::string& row : layer.Rows()) {
      for (const char letter : row) {
        if (letter == PixelLayer::kGap || key_.contains(letter)) continue;
        throw std::runtime_error(fmt::format("the key lacks the letter \"{}\"", letter));
      }
    }
    const auto colorAt = [&](Vec3 point) { return context.Swapped(key_.at(layer.LetterAt(point))); };
    context.brush.Stamp(layer.Solid(), colorAt, clay_);
  }

  void Use(Words& words, Context context) {
    const std::string& name = words.Word();
    words.End();
    if (!parts_.contains(name)) throw std::runtime_error(fmt::format("unknown part \"{}\"", name));
    // The depth is counted in this call's own copy, so uses side by side do not add up, only
    // nested ones.
    if (++context.partDepth > kDeepestPart) throw std::runtime_error(fmt::format("the part \"{}\" uses itself", name));
    // The body runs in the user's context, so placement and swaps around the "use" apply to it.
    Run(parts_.at(name), context);
  }

  // Modifiers that place what follows.

  void At(Words& words, Context context) {
    // The points are read before the first run, so the words then stand at what follows them. Two
    // points draw it twice.
    for (const Vec3 place : words.Points(1)) Run(words, context.Placed(Moving(place)));
  }

  void Turn(Words& words, Context context) {
    const Direction axis = words.Axis();
    const float degrees = words.Number();
    Run(words, context.Placed(Turning(axis, degrees)));
  }

  void Scale(Words& words, Context context) {
    const Vec3 factors = words.Point();
    // The product is 0 when one of the factors is. Such a matrix flattens its content and has no
    // inverse.
    if (factors.x * factors.y * factors.z == 0) throw std::runtime_error("a scale cannot be 0");
    Run(words, context.Placed(Scaling(factors)));
  }

  void Mirror(Words& words, Context context) {
    Vec3 factors(1);
    // Uses the axis without its sign, so "-x" mirrors just as "x" does. The reflected copy is
    // drawn second, on top of the first where they meet.
    factors[words.Axis().axis] = -1;
    Run(words, context);
    Run(words, context.Placed(Scaling(factors)));
  }

  void Repeat(Words& words, Context context) {
    const int count = words.Count();
    const Vec3 step = words.Point();
    // Starts at 0, so a count of 3 with step 4,0,0 draws at offsets 0, 4 and 8.
    for (int i = 0; i < count; ++i) Run(words, context.Placed(Moving(step * float(i))));
  }

  void Around(Words& words, Context context) {
    const Direction axis = words.Axis();
    const int count = words.Count();
    // A count of 4 turns by 0, 90, 180 and 270 degrees. 360 is left out, as it would repeat the
    // first copy.
    for (int i = 0; i < count; ++i) Run(words, context.Placed(Turning(axis, 360.0f * i / count)));
  }

  // Modifiers that pick colours and cells.

  void Swap(Words& words, Context context) {
    const auto [from, to] = SplitAssignment(words.Word());
    // The target passes through the outer swaps first. Inside "swap red=blue", a "swap green=red"
    // therefore turns green into blue.
    context.swaps[palette_.Find(from)] = context.Swapped(palette_.Find(to));
    Run(words, context);
  }

  void Paint(Words& words, Context context) {
    context.brush.over.reset(kNoColor);
    Run(words, context);
  }

  void Over(Words& words, Context context) {
    // Narrows the set, so nested overs leave just the colours they have in common.
    context.brush.over &= palette_.FindAll(words.Word());
    Run(words, context);
  }

  void From(Words& words, Context context) {
    // Replaces the sides of an outer "from" instead of adding to them.
    context.brush.sides = words.Sides();
    Paint(words, context);
  }

  void Scatter(Words& words, Context context) {
    context.brush.share = words.Number();
    // Counts runs, not statements, so each copy under a "repeat" gets a seed of its own, while the
    // same text yields the same seeds again.
    context.brush.seed = ++scatterings_;
    Run(words, context);
  }

  // Light.

  ColorSet ReadColors(Words& words) {
    const ColorSet colors = palette_.FindAll(words.Word());
    words.End();
    return colors;
  }

  // The light words ignore the context and work on the whole clay as it stands, so they affect
  // what was drawn before them.
  void Shade(Words& words, Context) {
    const ColorSet colors = ReadColors(words);
    AddShadows(clay_, palette_, colors);
    AddHighlights(clay_, palette_, colors);
  }

  void Shadow(Words& words, Context) { AddShadows(clay_, palette_, ReadColors(words)); }
  void Outline(Words& words, Context) { AddOutline(clay_, palette_, ReadColors(words)); }

  Clay clay_;
  Palette palette_;
  std::map<char, ColorId> key_;
  std::map<std::string, Words> parts_;
  int scatterings_ = 0;
};

}  // namespace

Sculpture Sculpt(std::string_view text, std::string_view kit) {
  // Both lists must outlive the sculptor's runs, because its parts point into them.
  const std::vector<Statement> definitions = ParseScript(kit), script = ParseScript(text);
  Sculptor sculptor;
  sculptor.Run(definitions, {});
  sculptor.Run(script, {});
  return sculptor.Finish();
}

}  // namespace bake
