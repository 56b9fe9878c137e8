#pragma once

#include <string>
#include <string_view>

#include "framework/ui/base_window.h"

class LocalizationText;

// Asks for a rating. Five stars lead to the game's page in the store, and fewer to a feedback mail.
class Panel_Star : public Game::UI::BaseWindow {
 public:
  static constexpr Game::UI::UIResPathAttribute kResPath{"UIPrefabs/Common/Panel_Star"};

  // The application's settings. Without a host there is no store page to open.
  static inline std::string storeHost;
  static inline std::string emailaddres;

  // Opens a feedback mail through the Java side, where the window itself uses the system's handler.
  static void SendEmail();

  // Percent-encodes the text, spaces too.
  static std::string MyEscapeURL(std::string_view url);

 private:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::WindowContext& showData) override;
  void OnClickCollider(engine::SceneObject& go) override;

  // Lights that many stars, and shows the message for the chosen number.
  void Show(int litStars);
  static void openAPPinMarket();
  static void SendEmail_OP();

  engine::Ref<engine::SceneObject> bg, startlist;
  engine::Ref<LocalizationText> text;
  // Kept from one show to the next.
  int currentStar = 0;
};
