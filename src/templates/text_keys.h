/*
 * Holds the list of texts that templates may show, and a key type that checks itself against that
 * list while compiling. Functions that put up a localised text take a TextKey, so a literal passed
 * to them is converted and checked on the spot. A new text therefore has to enter the list before
 * a template can use it.
 */
#pragma once

#include <algorithm>
#include <string_view>

namespace templates {

// Every text that a template shows. The bake fails on one that content/texts lacks.
inline constexpr std::string_view kTextKeys[] = {
    "A video would play here.",
    "Bonus reward",
    "Brush limit",
    "Brush strokes",
    "Build your world",
    "Claim",
    "Coming soon",
    "Continue",
    "Do you like our game?Please grade it~",
    "Don't ask again",
    "Everything you start or finish is kept here.",
    "Fill each scene with the models you paint.",
    "Fills every cell of one number at once.",
    "Finds a cell that you have missed.",
    "Finished",
    "Finished models turn 3D. Place them in your scenes!",
    "Gallery",
    "Go to scene",
    "Got it",
    "Later",
    "Let's paint!",
    "Locked model",
    "Magnifier",
    "Masterpiece!",
    "More scenes are on the way.",
    "Music",
    "My Works",
    "Next",
    "No video right now",
    "No, thanks",
    "OK",
    "Out of brush strokes",
    "Paint bomb",
    "Paint bucket",
    "Paint by number",
    "Paints a whole area in one burst.",
    "Pick a color, then tap or drag over the cells with its number.",
    "Pick a model in the gallery and start painting!",
    "Placeholder ad",
    "Please give us some encouragement, thank you!",
    "Please try again in a little while.",
    "Rate",
    "Rate Orvella",
    "Scenes",
    "Settings",
    "Sound",
    "Stay to the end for your reward!",
    "Tap a cell to drop the bomb",
    "Tap a finished model to place it",
    "Tap a highlighted cell to fill them all",
    "Tap a model to paint it",
    "Tap the model or spread two fingers to see its numbers.",
    "They refill over time, or you can get more now.",
    "This scene is complete!",
    "Try the paint bucket!",
    "Watch a short video to unlock it for good.",
    "Watch video",
    "Well done!",
    "Zoom in",
};

// A localisation key. Only those of kTextKeys compile, so no template can slip past the bake's check.
struct TextKey {
  // The constructor is left implicit so that a bare literal can be passed. Being consteval, it
  // rejects a string that is known only at run time.
  consteval TextKey(const char* text) : text(text) {
    // A throw reached during constant evaluation is a compile error. The match is exact, so "OK"
    // compiles while "Ok" or "OK " does not.
    if (std::ranges::count(kTextKeys, this->text) == 0) throw "add this key to kTextKeys";
  }

  // A view without a copy, which is sound because a constant expression can only point at static
  // storage, such as a literal.
  std::string_view text;
};

}  // namespace templates
