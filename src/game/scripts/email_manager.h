#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

// Lets the player write to us: its child button "email" opens a new mail.
class EmailManager : public engine::Component {
 public:
  // The scene that holds the component fills this in from the setting "feedback.address".
  std::string emailaddres;
  std::string appid = "glint.mosaic.cube.hue.fill.game";

  // URL escaping with "%20" for a space, as mail links need it.
  static std::string MyEscapeURL(std::string_view url);

  // Opens a mail link with the system's handler.
  void SendEmail_OP();

  // These start Android intents: the game's page in the store, and a new mail.
  void openAPPinMarket() const;
  void SendEmail() const;

  void OnFirstFrame() override;
};
