/*
 * Turns the game's window names into window classes and passes the requests on to the UIManager
 * singleton. One constant map ties each GameWindow to its class. Showing hands over the class
 * itself, while hiding and locking first look for the window by the class's id among those the
 * manager holds.
 */
#include "windows/managed_windows.h"

#include <map>
#include <utility>

#include "framework/ui/ui_manager.h"
#include "windows/game/panle_game.h"
#include "windows/menu/panle_menu.h"
#include "windows/panel_game_finish.h"
#include "windows/panel_guide.h"
#include "windows/panel_settlement.h"
#include "windows/panel_star.h"
#include "windows/panel_time.h"
#include "windows/panle_loading.h"
#include "windows/scenery/panel_create_scenery.h"

using namespace Game::UI;

namespace {

// Lookups use at(), which throws for a value without a row, so a new GameWindow needs its row here
// before it is first asked for.
const std::map<GameWindow, WindowClass> kClasses = {
    {GameWindow::Loading, WindowClass::Of<Panle_Loading>()},
    {GameWindow::Menu, WindowClass::Of<Panle_Menu>()},
    {GameWindow::Game, WindowClass::Of<Panle_Game>()},
    {GameWindow::Guide, WindowClass::Of<Panel_Guide>()},
    {GameWindow::Time, WindowClass::Of<Panel_Time>()},
    {GameWindow::Settlement, WindowClass::Of<Panel_Settlement>()},
    {GameWindow::GameFinish, WindowClass::Of<Panel_GameFinish>()},
    {GameWindow::CreateScenery, WindowClass::Of<Panel_CreateScenery>()},
    {GameWindow::Star, WindowClass::Of<Panel_Star>()},
};

BaseWindow* Find(GameWindow window) { return UIManager::Instance().AllWindowsDic().Find(kClasses.at(window).id); }

}  // namespace

void ManagedWindows::Show(GameWindow window, std::optional<std::string> name) {
  // Without a name the window gets no context at all, which differs from a context with an empty
  // name; a window that reads its show data has to check for both.
  UIManager::Instance().ShowWindow(kClasses.at(window), name ? WindowContext(std::move(*name)) : std::nullopt);
}

void ManagedWindows::Hide(GameWindow window) { UIManager::Instance().HideWindow(Find(window)); }

void ManagedWindows::SetLocked(GameWindow window, bool locked) {
  // A window that is not found is skipped, and the request is not kept for later.
  if (BaseWindow* made = Find(window)) locked ? made->Lock() : made->UnLock();
}
