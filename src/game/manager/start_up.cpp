// From the first frame to the first screen.

#include <cstdlib>

#include "ads/ad_mgr.h"
#include "ads/sdk_manager.h"
#include "analytics/events/app_flyer_event.h"
#include "analytics/events/dic_enmy.h"
#include "analytics/remote_config/sdk_date.h"
#include "analytics/sdk_manager_test.h"
#include "data/language/localization_mgr.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/rendering/particle_effect.h"
#include "game/cameras/camera_move.h"
#include "game/game_manager.h"
#include "game/manager/shortcuts.h"
#include "game/map_list.h"
#include "game/screen_shot.h"

using namespace engine;

namespace {

constexpr float kSplashSeconds = 2;
constexpr float kRemoteConfigurationSeconds = 2;

// The two test groups are named after the model tables. Whichever is reported, every player gets the first.
constexpr char kGroupA[] = "mapinfo";
constexpr char kGroupB[] = "mapinfo_B";

}  // namespace

void GameManager::OnCreate() {
  // The facade's handlers must come first wherever it and the game listen to the same event.
  Voxels().Init();
  VendraSingleton::OnCreate();
}

void GameManager::OnInit() {
  Log::SetEnabled(false);
  Input::SetMultiTouchEnabled(false);
  effect_gameover->Stop();
  screenShot = Object().Get<ScreenShot>();
  LocalizationMgr::CheckSystemLanguage(true);

  sDKDate = std::make_shared<SDKDate>(ABStep);
  sDKDate->InitDate();
  mapList->InitMapList();

  GameRespons::Btn_Return.Add(this, &GameManager::ReturnMenu);
  GameRespons::CloseGuide.Add(this, &GameManager::CloseGuilde);
  GameRespons::Replay.Add(this, &GameManager::Replay);

  dateTime = Clock::LocalWall();
  insertAD = Clock::Now();
  BGM = Game::SoundManager::Instance().ISBGMON;
  Sound = Game::SoundManager::Instance().soundOff;

  StartAdService();
  StartTask("OnInit_SDK_Date", OnInit_SDK_Date());
  StartTask("WaitForVideo", WaitForVideo());
}

void GameManager::StartAdService() {
  SDKManager* adapter = SDKManager::Instance();
  // Here both the music and the ads wait for the adapter's callback, so without an adapter this
  // method starts neither.
  if (!adapter) return;
  adapter->InitSDKManager([] {
    Game::SoundManager& sound = Game::SoundManager::Instance();
    sound.PlayBGM(sound.GetAudioClip("background"), 1);
    AdMgr::Init();
  });
}

// Runs the start in a fixed order: model tables, remote configuration, test group, the player's
// records, first screen. Each step reads what the earlier ones have loaded, so none can be moved
// forward.
Task GameManager::OnInit_SDK_Date() {
  windows->Show(GameWindow::Loading);
  co_await Seconds(kSplashSeconds);

  // Nothing can be shown without the tables, so a failure is reported and the game asks to exit.
  // The task ends here, with the loading window still up.
  if (!ExcelDataMgr::Instance().InitData(kGroupA)) {
    Log::Report("{}", ExcelDataMgr::Instance().Problem());
    co_return Engine::RequestExit(EXIT_FAILURE);
  }
  Event_sDK->GetConfig();
  if (ABtest) co_await WaitForRemoteConfiguration();

  // A stored tag means that the player joined a group on an earlier start, so the group is drawn
  // just once. With the test switched off the stored tag, even an empty one, is reported as it is.
  if (ABtest && sDKDate->Date_Tag.Tag.empty()) {
    JoinTestGroup();
  } else {
    Event_sDK->SendEvent("s_mapinfo", "mapinfo", sDKDate->Date_Tag.Tag);
    InitDate(kGroupA);
  }
  co_await NextFrame();
  ShowFirstScreen();
}

// Waits at least one frame, then until the configuration has arrived or the time has dropped below
// zero. With frames of half a second, the two seconds run 1.5, 1, 0.5, 0, -0.5, which makes five
// frames, as zero itself still goes on.
Task GameManager::WaitForRemoteConfiguration() {
  float left = kRemoteConfigurationSeconds;
  do {
    left -= Clock::Delta();
    co_await NextFrame();
  } while (!Event_sDK->GetFetchbl() && left >= 0);
}

void GameManager::JoinTestGroup() {
  // A fetched configuration decides the group. Otherwise chance does: a fraction of 0.7 gives the
  // first group, and exactly 0.5 gives the second.
  const std::string group = Event_sDK->GetFetchbl()     ? Event_sDK->GetMapinfostr()
                            : Random::Fraction() > 0.5f ? kGroupA
                                                        : kGroupB;
  // Must be set before InitDate, which calls InitStep only for players with this flag.
  ABStep = true;
  Event_sDK->SendEvent("s_mapinfo", "mapinfo", group);
  InitDate(kGroupA);

  // Only now, because loading the records for the first time clears the store.
  sDKDate->Date_Tag.Tag = kGroupA;
  sDKDate->Date_Tag.ABStep = ABStep;
  sDKDate->SaveSdkDate_tag();
}

void GameManager::InitDate(const std::string& /*name*/) {
  Getusetime();
  dateManager = DateManager::Instance();
  dateManager->InitDateManager();
  // This adds to the limit instead of setting it, and so relies on InitDate being reached through
  // just one of the two branches in OnInit_SDK_Date.
  Tuning().Power_topLimit += GetimeforGame().LimtStep;
  cameraMove->Initdate();
  timeforInsertAD = static_cast<float>(Tuning().Interstitial_time);
  if (ABStep) InitStep();
}

void GameManager::ShowFirstScreen() {
  windows->Hide(GameWindow::Loading);
  if (ABStep) windows->Show(GameWindow::Time);
  const char* package = ABStep ? "A" : "B";
  Event_sDK->SendEvent("s_ABpackage", DicEnmy::Fill({{"AB", package}}));
  AppFlyerEvent::s_ABpackage_N(package);

  const UserDate& player = GetuserDate();
  // A player who left in the middle of a game goes straight back to that map. If the tables no
  // longer know its name, the menu opens instead, as for everyone else.
  if (player.curentState == CurentState::GamingState) {
    GameRespons::Game_Start();
    if (ExcelDataMgr::Instance().nametoindex.contains(player.LastGMap)) return InitMap(player.LastGMap);
  }
  GameRespons::Game_Start();
  ShowMenu();
}

void GameManager::ShowMenu() {
  windows->Show(GameWindow::Menu);
  curentState = CurentState::UIState;
}
