/*
 * Provides the basic nodes that the theme is made of: pictures, rounded shapes, cards, texts and
 * small modifiers. Pictures and plain fills start out ignoring touches, and Touchable turns that
 * around. The modifiers set up the Image that a node already has, so they must wrap the finished
 * picture; applied earlier, their settings could be overwritten. Shapes of different sizes come
 * from a few pictures, sliced so that the corners keep their form.
 */
#include "templates/theme/pieces.h"

#include <stdexcept>

#include "engine/rendering/texture.h"
#include "engine/resources/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "windows/widgets/localization_text.h"

namespace templates {

using namespace engine;

namespace {

// Half the side of "disc" and "corners", which is all corner.
constexpr float kDiscRadius = 64;

// The measures of "card": the radius of its face, and the room around that for the shadow.
constexpr float kCardRadius = 48, kCardMargin = 32;

// How far a text may shrink to fit.
constexpr float kSmallestShare = 0.55f;

// In the slicings used here, the first value measures the corner in the picture and the second the
// corner as drawn.
Node Sliced(Node image, Slicing slicing) {
  return image.With<Image>([=](Image& sliced) { sliced.slicing = slicing; });
}

void SetType(Label& label, Type type) {
  label.color = type.color;
  label.style.size = type.size;
  // A size of 42 may shrink to 23.1.
  label.style.smallestSize = type.size * kSmallestShare;
  label.style.weight = type.isBold ? FontWeight::Bold : FontWeight::Regular;
  label.style.wraps = type.wraps;
  label.style.evensLines = type.wraps;
  label.style.alignment.x = type.alignment;
}

}  // namespace

Node Window(std::string name) {
  return Node(std::move(name))
      .Fill()
      .With<Canvas>([](Canvas& canvas) { canvas.hasOwnSorting = true; })
      .With<Raycaster>();
}

Node Group(std::string name, Vec2 size) { return Node(std::move(name)).Size(size.x, size.y); }

Node Art(std::string name, std::string picture, Vec2 size, Color tint) {
  return Group(std::move(name), size).With<Image>([path = "Art/" + picture, tint](Image& image) {
    image.sprite = Assets::Load<Sprite>(path);
    // A wrong picture name stops with an error here instead of leaving an image without a sprite.
    if (!image.sprite) throw std::runtime_error("there is no picture \"" + path + "\"");
    image.color = tint;
    // Art on a button must not take the touches meant for the button below it.
    image.takesTouches = false;
  });
}

// Names the node after the last part of the path. Without a slash, rfind returns npos, and adding
// 1 wraps it to 0, so the whole string is kept.
Node Icon(std::string picture, float side) { return Art(picture.substr(picture.rfind('/') + 1), picture, Vec2(side)); }

// The node's name is fixed, and the don't-ask-again tick finds its check mark by it.
Node Glyph(std::string symbol, float side, Color color) { return Art("glyph", "glyphs/" + symbol, Vec2(side), color); }

Node Plain(std::string name, Color color) {
  return Node(std::move(name)).Fill().With<Image>([=](Image& image) {
    image.color = color;
    image.takesTouches = false;
  });
}

Node TouchArea(std::string name) { return Touchable(Plain(std::move(name), kTransparent)); }

Node Rounded(std::string name, Color color, float radius) {
  return Sliced(Art(std::move(name), "disc", {}, color), {kDiscRadius, radius}).Fill();
}

Node Pill(std::string name, Color color, Vec2 size) {
  // Half the shorter side makes the ends semicircles: 820 by 96 gets a radius of 48, and a square
  // becomes a disc.
  return Sliced(Art(std::move(name), "disc", size, color), {kDiscRadius, std::min(size.x, size.y) / 2});
}

// The negative inset reaches one unit beyond the parent on every side.
Node Corners(float radius) { return Sliced(Art("corners", "corners", {}), {kDiscRadius, radius}).Fill(-1); }

Node CardFace(float radius) {
  constexpr float kRim = kCardRadius + kCardMargin + 12;  // The shadow hangs low, so its curve ends further in.
  // Rim and margin scale with the radius. A radius of 24 gives 0.5, so the rim of 92 is drawn as
  // 46 and the shadow reaches 16 beyond the parent, whose edge then matches that of the visible
  // face.
  const float scale = radius / kCardRadius;
  return Sliced(Art("face", "card", {}), {kRim, kRim * scale}).Fill(-kCardMargin * scale);
}

Node Card(std::string name, Vec2 size, float radius) {
  return TouchArea(std::move(name)).Anchor(kMiddle).Size(size.x, size.y).Add(CardFace(radius));
}

// The half turn is applied to an inner group, so whatever else is added to the tray stays upright.
// Between the two bottom anchors, a width of 0 means as wide as the parent.
Node Tray(std::string name, float height) {
  constexpr float kRadius = 48;
  // The lower corners lie below the screen, and the face is upside down so that its shadow falls upwards.
  return TouchArea(std::move(name))
      .Anchors(kBottomLeft, kBottomRight)
      .Pivot(kBottom)
      .Size(0, height)
      .Add(Group("tray").Fill(0, -kRadius, 0, 0).Rotation({0, 0, 180}).Add(CardFace(kRadius)));
}

// `edge.y` is 0 for the bottom edge and 1 for the top; `edge.x` is not used. The strip hangs from
// its upper side below a bottom edge, and the half turn about that pivot makes it stand above a
// top edge, so it lies outside the parent either way.
Node EdgeShadow(Vec2 edge) {
  return Art("shadow", "fade", {0, 22}, kInk.WithAlpha(0.1f))
      .Anchors({0, edge.y}, {1, edge.y})
      .Pivot(kTop)
      .Rotation({0, 0, 180 * edge.y});
}

// Returns two siblings, the track first so that the fill is drawn over it. The fill starts empty
// until its owner sets `fillAmount`.
std::vector<Node> ProgressBar(std::string fillName, Vec2 size, Vec2 place) {
  return {Pill("track", kLilac, size).At(place.x, place.y),
          Filling(Fill::Horizontal, Pill(std::move(fillName), kPink, size)).At(place.x, place.y)};
}

Node Words(std::string name, TextKey key, Type type, Vec2 size) {
  return Group(std::move(name), size).With<LocalizationText>([=](LocalizationText& label) {
    label.SetKeyString(key.text);
    SetType(label, type);
  });
}

// Shows the text as given, without localisation, so it needs no entry in kTextKeys.
Node Figure(std::string name, std::string text, Type type, Vec2 size) {
  return Group(std::move(name), size).With<Label>([=](Label& label) {
    label.SetText(text);
    SetType(label, type);
  });
}

Node Touchable(Node image) {
  return image.With<Image>([](Image& touched) { touched.takesTouches = true; });
}

Node SwitchedOff(Node image) {
  // Disables the image alone. The object and its other components stay active, so whoever wants it
  // visible has to enable the Image.
  return image.With<Image>([](Image& off) { off.SetEnabled(false); });
}

Node Filling(Fill direction, Node image) {
  return image.With<Image>([=](Image& filling) {
    filling.fill = direction;
    filling.fillAmount = 0;
  });
}

Node Shown(ShownWhen::Condition condition, Node node) {
  return node.With<ShownWhen>([=](ShownWhen& shown) { shown.condition = condition; });
}

// The path starts at the parent of the object that asks, and an empty path means the parent
// itself. The object therefore needs a parent, and the target must have a Graphic.
ShownWhen::Condition WithGraphic(std::string path) {
  return [path = std::move(path)](const SceneObject& self) {
    const SceneObject& parent = *self.Parent();
    return (path.empty() ? parent : parent.Child(path)).Require<Graphic>().IsLive();
  };
}

bool HasSprite(const SceneObject& self) { return self.Require<Image>().sprite != nullptr; }

}  // namespace templates
