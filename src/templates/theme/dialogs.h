#pragma once

// The popups that several windows share. The windows name the same buttons differently, so the names are given.

#include <string>

#include "engine/scene/node.h"
#include "templates/text_keys.h"

namespace templates {

inline constexpr float kDialogWidth = 880;

// A card in the middle of the screen with a title and a cross.
engine::Node DialogCard(std::string name, float height, TextKey title, std::string closeButton);

// A few lines of explanation, as wide as a dialog allows.
engine::Node Explanation(TextKey key);

// A hidden layer inside a window that dims and blocks all behind it.
engine::Node Popup(std::string name);

struct VideoOffer {
  TextKey title;
  TextKey explanation;
  std::string picture;
  std::string watchButton;
  std::string closeButton;
  // Whether the window writes an amount into "content_ima/Text".
  bool hasAmount = true;
  // Whether it has the don't-ask-again tick "trigger". Only a window that reads and stores the tick should.
  bool hasTick = true;
};

// The popup that offers something for a rewarded video.
engine::Node VideoOfferPopup(std::string name, const VideoOffer& offer);

// The card that tells that no video is ready, and the self-closing "Popup_noad" that holds it.
engine::Node NoVideoCard(std::string okButton, std::string closeButton);
engine::Node NoVideoPopup(std::string okButton, std::string closeButton);

}  // namespace templates
