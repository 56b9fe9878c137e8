#pragma once

// The smallest pieces of a template: pictures, shapes and texts. None takes touches unless it says so.

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "templates/text_keys.h"
#include "templates/theme/shown_when.h"
#include "templates/theme/style.h"

namespace templates {

// The top object of a window: it covers the screen and has a canvas of its own.
engine::Node Window(std::string name);

// An object that only holds others.
engine::Node Group(std::string name, engine::Vec2 size = {0, 0});

// The picture content/art/<picture>.svg, stretched to the size and multiplied by the tint.
engine::Node Art(std::string name, std::string picture, engine::Vec2 size, engine::Color tint = engine::kWhite);

// A square picture, named after itself.
engine::Node Icon(std::string picture, float side);

// One of the white symbols of content/art/glyphs, in a colour.
engine::Node Glyph(std::string symbol, float side, engine::Color color = kInk);

// A plain rectangle that covers its parent.
engine::Node Plain(std::string name, engine::Color color);

// An unseen rectangle that covers its parent and takes touches.
engine::Node TouchArea(std::string name);

// A rectangle with round corners that covers its parent; and one of a given size with wholly round ends.
engine::Node Rounded(std::string name, engine::Color color, float radius);
engine::Node Pill(std::string name, engine::Color color, engine::Vec2 size);

// White corners that round off a picture on a white card.
engine::Node Corners(float radius);

// A white face with a soft shadow, for the first child of a card. It covers its parent, which the shadow overhangs.
engine::Node CardFace(float radius);

// A card that stops touches.
engine::Node Card(std::string name, engine::Vec2 size, float radius = 56);

// A card that rises from the bottom of the screen, across its whole width.
engine::Node Tray(std::string name, float height);

// The shadow that a bar at the top or bottom of the screen throws from the given edge.
engine::Node EdgeShadow(engine::Vec2 edge);

// A track, and beside it in the tree the fill of that name, which grows from the left.
std::vector<engine::Node> ProgressBar(std::string fillName, engine::Vec2 size, engine::Vec2 place);

// A localised text, and one that a window writes (a number, mostly).
engine::Node Words(std::string name, TextKey key, Type type, engine::Vec2 size);
engine::Node Figure(std::string name, std::string text, Type type, engine::Vec2 size);

// These change a piece and return it.

engine::Node Touchable(engine::Node image);
// The image is off until a window switches it on; its children still show.
engine::Node SwitchedOff(engine::Node image);
// The image starts empty and grows that way.
engine::Node Filling(engine::Fill direction, engine::Node image);
engine::Node Shown(ShownWhen::Condition condition, engine::Node node);

// Conditions for Shown.

// The graphic of the parent, or of the object at that path below the parent, is there to be seen.
ShownWhen::Condition WithGraphic(std::string path = {});
// The object's own image has been given a sprite.
bool HasSprite(const engine::SceneObject& self);

}  // namespace templates
