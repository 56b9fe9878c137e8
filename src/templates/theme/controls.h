#pragma once

// What the player taps and drags. A window tells its buttons apart by their names.

#include <string>

#include "engine/scene/node.h"
#include "templates/text_keys.h"
#include "templates/theme/style.h"

namespace templates {

// Makes a button of an image.
engine::Node Pressable(engine::Node image);

// A button with nothing to see yet.
engine::Node BareButton(std::string name, engine::Vec2 size);

// A white disc with a shadow, of that diameter.
engine::Node RoundFace(std::string name, float diameter);

// A white round button with a glyph.
engine::Node RoundButton(std::string name, std::string symbol);

// A round button in the top left or top right corner, level with the brush-step bar.
engine::Node CornerButton(std::string name, std::string symbol, engine::Vec2 corner);

// The cross in the top right corner of a card.
engine::Node CloseButton(std::string name);

// A raised button with a text and, unless `symbol` is empty, a glyph before it.
engine::Node WideButton(std::string name, TextKey key, engine::Color color = kViolet, std::string symbol = {},
                        float width = 620);

// The button that starts a rewarded video.
engine::Node VideoButton(std::string name);

// The quiet choice beside a wide button.
engine::Node TextButton(std::string name, TextKey key, float width = 460);

enum class Axis { Horizontal, Vertical };

// Makes a scroll view of an object that has the children "Viewport" and "Viewport/Content". To use a class derived
// from ScrollView, give it to the object first.
engine::Node Scrolling(Axis axis, engine::Node view);

// The "Viewport" of a scroll view, covering it.
engine::Node Viewport(engine::Node content);

// The pointing hand of a guide, hidden. Its origin is the fingertip.
engine::Node GuideHand();

// The dimming layer "Mask" of a guide, switched off.
engine::Node GuideMask();

// A dark bubble with a line of advice.
engine::Node Tip(std::string name, TextKey key);

}  // namespace templates
