/*
 * Turns the tutorial's pages and closes it, going by the name of the clicked object. Both closing
 * buttons go through CloseForGood and differ only in the status it passes on.
 */
#include "windows/panel_guide.h"

#include "game/game_manager.h"
#include "windows/shortcuts.h"
#include "windows/widgets/center_on_turn_page.h"

using namespace engine;
using namespace Game::UI;

namespace {

constexpr int kSkipped = 0, kReadToTheEnd = 1;
// Forward is negative, as for the menu's scenes, where the cards slide left.
constexpr int kNextPage = -1;

}  // namespace

void Panel_Guide::OnInitProperty(UIWindowProperty& property) {
  property = {UIWindowType::Top, UIWindowBgMaskMode::Black};
}

void Panel_Guide::OnInit() { turnPage = Object().Require<CenterOnTurnPage>("Image/Scroll View"); }

void Panel_Guide::OnClickCollider(SceneObject& go) {
  const std::string& name = go.Name();
  if (name == "close") {
    CloseForGood(kSkipped);
  } else if (name == "close_gui") {
    CloseForGood(kReadToTheEnd);
  } else if (name == "btn_next" || name == "btn_next2") {
    turnPage->SetPoint(kNextPage);
    PlayButtonSound();
  }
}

void Panel_Guide::CloseForGood(int status) {
  Hide();
  // Set before CloseGuide is raised, so that its handlers already find the tutorial marked as
  // seen.
  GameManager::Instance().GetuserDate().IsGuide = true;
  GameRespons::CloseGuide(status);
  PlayButtonSound();
}
