#include "app/first_scene.h"

#include "ads/manager/krxt_ad_manager.h"
#include "analytics/sdk_manager_test.h"
#include "analytics/statistics_controller.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/environment.h"
#include "engine/rendering/light.h"
#include "engine/rendering/particle_effect.h"
#include "engine/resources/assets.h"
#include "engine/resources/template.h"
#include "game/cameras/camera_move.h"
#include "game/cameras/camera_move_create_scenery.h"
#include "game/game_manager.h"
#include "game/map_list.h"
#include "game/scenery/square_column.h"
#include "game/screen_shot.h"
#include "game/scripts/my_input_module.h"
#include "templates/painting/painting.h"
#include "templates/scenery/scenery.h"
#include "windows/managed_windows.h"

namespace app {

using namespace engine;

namespace {

// The scene's only T, for one of its components to refer to.
template <class T>
Ref<T> Peer(const Component& asker) {
  return asker.Object().Root().GetBelow<T>(Include::Inactive);
}

Node Analytics(const Settings& settings) {
  return Node("Analytics")
      .With<StatisticsController>([appId = settings.trackerAppId](auto& entry) { entry.appIdAndroid = appId; })
      .With<SDKManagerTest>();
}

Node Sun() { return Node("Directional Light").Rotation({45, -30, 0}).With<Light>(); }

Node CameraRig() {
  const Node mainCamera = Node("Main Camera").With<Camera>([](Camera& camera) { camera.isMain = true; });
  return Node("Camera Rig", mainCamera)
      .With<CameraMove>([](CameraMove& rig) {
        rig.MainCamera = Peer<Camera>(rig);
        rig.light = Peer<Light>(rig);
        rig.sky = templates::FinishedSky();
        rig.fogcolor1 = rig.fogcolor2 = Color::Hex(0xE4F1FF);
        rig.UI_MainColor = Color::Hex(0xF7F1FF);
        rig.UI_GamingColor = Color::Hex(0xFFF3F6);
        rig.PlayingColor = Color::Hex(0xFBF8FF);
        rig.MainCamera->background = rig.UI_MainColor;
        // A swipe across the screen turns a finished model about half way round.
        rig._RotationSpeed = 10;
      })
      .With<CameraMove_CreateScenery>([](CameraMove_CreateScenery& rig) {
        rig.camera = Peer<Camera>(rig);
        // One wide pinch goes from the whole scene to a single model.
        rig.speed = 750;
        // A terrain is about ten units wide, so either edge can be brought to the middle.
        rig.MinX = -5;
        rig.MaxX = 5;
        // Only a scenery has fog: a haze on its far end and its clouds.
        Environment::Current().fogStart = 20;
        Environment::Current().fogEnd = 90;
      });
}

Node Placer() {
  return Node("Scenery Placer").With<SquareColumn>([](SquareColumn& placer) {
    placer.cameraMove = Peer<CameraMove_CreateScenery>(placer);
    placer.Cube = std::make_shared<Template>(templates::WireBar());
    placer.Select_Modle_Res = std::make_shared<Template>(templates::SelectionBox());
    placer.Models = {std::make_shared<Template>(templates::FreeModel())};
  });
}

Node Manager() {
  return Node("GameManager")
      .With<MapList>([](MapList& thumbnails) { thumbnails.sprites = Assets::LoadAll<Sprite>("MapUI"); })
      .With<ScreenShot>([](ScreenShot& shot) { shot.arCamera = Peer<Camera>(shot); })
      .With<GameManager>([](GameManager& game) {
        game.windows = std::make_shared<ManagedWindows>();
        game.cameraMove = Peer<CameraMove>(game);
        game.createScenery = Peer<CameraMove_CreateScenery>(game);
        game.mapList = Peer<MapList>(game);
        game.squareColumn = Peer<SquareColumn>(game);
        game.Event_sDK = Peer<SDKManagerTest>(game);
        game.effect_gameover = Peer<ParticleEffect>(game);
        game.Finish_Amin = std::make_shared<Template>(templates::FinishAnimation());
        game.color = Color8::From(Color::Hex(0xB9A6E8));
      });
}

}  // namespace

// The game manager comes last, so that all it starts up with has been created.
Node FirstScene(const Settings& settings) {
  return Node("Main", Node("Input").With<MyInputModule>(), Analytics(settings), Node("Ads").With<KRXTADManager>(),
              Sun(), CameraRig(), Placer(), templates::Confetti(), Manager());
}

}  // namespace app
