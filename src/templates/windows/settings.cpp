/*
 * Builds the settings window: a card with a switch each for sound and music, and the logo below
 * them. SwitchRow() makes a row and hands its Toogle_com the two parts of the track that it works
 * with.
 */
#include "templates/theme/controls.h"
#include "templates/theme/dialogs.h"
#include "templates/theme/motion.h"
#include "templates/theme/pieces.h"
#include "templates/windows/windows.h"
#include "windows/widgets/toogle_com.h"

namespace templates {

using namespace engine;

namespace {

// The whole row is the button. Its name also names its glyph.
Node SwitchRow(const std::string& name, TextKey key) {
  constexpr Vec2 kRow{760, 150}, kTrack{180, 90};
  // The hand and the coloured pill are children of the track, so they are placed from its middle
  // and move with it.
  Node track = Pill("track", kLavender, kTrack).At(254, 0).Add(Pill("choice", kMint, kTrack), RoundFace("hand", 72));
  return Group(name, kRow)
      .Add(BareButton(name + "_btn", kRow)
               .Add(Rounded("well", kMist, 40), Glyph(name, 72, kViolet).At(-300, 0),
                    Words("Text", key, kHeading.Left(), {370, 90}).At(-45, 0), track))
      .With<Toogle_com>([track = name + "_btn/track/"](Toogle_com& toggle) {
        // The paths start at the row: for "sound" they are "sound_btn/track/hand" and
        // "sound_btn/track/choice". They repeat the names given above, so a part that is renamed
        // must be renamed here too.
        toggle.hand = &toggle.Object().Require<Image>(track + "hand");
        toggle.choice = &toggle.Object().Child(track + "choice");
      });
}

}  // namespace

Node SettingsWindow() {
  return Settling(Window("Panel_Set"))
      .Add(DialogCard("card", 720, "Settings", "close"), SwitchRow("sound", "Sound").At(0, 105),
           SwitchRow("music", "Music").At(0, -75), Art("logo", "logo", {336, 96}).At(0, -252));
}

}  // namespace templates
