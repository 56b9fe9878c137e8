// The decorated scenes, built from what the baker has made of content/scenes.

#include "templates/scenery/scenery.h"

#include <fmt/format.h>

#include "data/record/json.h"
#include "engine/physics/box_collider.h"
#include "engine/rendering/light.h"
#include "engine/resources/assets.h"
#include "engine/resources/template.h"
#include "game/scenery/assets_creat_scene.h"
#include "templates/scenery/voxel_shape.h"
#include "templates/theme/sky.h"
#include "voxel/diorama/diorama.h"
#include "voxel/voxel_resources.h"

using namespace engine;

namespace templates {
namespace {

constexpr float kSunIntensity = 1.15f;
// Brighter than white, so that the sides of a cloud do not turn grey.
constexpr Color kAloftTint{1.14f, 1.17f, 1.2f};
// About a texel to each of a model's cells, and more.
constexpr float kShadowDetail = 40;

std::vector<Diorama> ReadScenes() {
  const auto list = Assets::Load<Blob>(Diorama::kListPath);
  if (!list) return {};
  return record::Read<std::vector<Diorama>>(record::FromText(list->Bytes())).value_or(std::vector<Diorama>());
}

// Its object stands at its centre, which is where the camera flies to.
Node PieceNode(const Diorama& scene, const Diorama::Piece& piece, std::string_view folder) {
  return Node(piece.name)
      .Position(scene.CentreOf(piece))
      .Rotation(kUp * piece.turn)
      .Scale(scene.CellSizeOf(piece))
      .With<VoxelShape>([path = fmt::format("{}/{}", folder, piece.name), piece](VoxelShape& shape) {
        shape.path = path;
        shape.castsShadows = !piece.isAloft;
        if (piece.isAloft) shape.tint = kAloftTint;
      });
}

Node Places(const Diorama& scene) {
  Node places("Models");
  for (const Diorama::Piece& model : scene.models) places.Add(PieceNode(scene, model, kVoxelModelFolder).Inactive());
  return places;
}

Node Decorations(const Diorama& scene) {
  Node decorations("Decorations");
  for (const Diorama::Piece& piece : scene.decorations) {
    const Bounds box = Bounds::Around(Vec3(0), piece.size);
    decorations.Add(PieceNode(scene, piece, Diorama::kShapeFolder).With<BoxCollider>([box](BoxCollider& collider) {
      collider.SetBox(box);
    }));
  }
  return decorations;
}

Node Sun(const Diorama& scene) {
  return Node("Sun").Rotation(scene.sun.Angles()).With<Light>([color = scene.sunlight](Light& light) {
    light.color = color;
    light.intensity = kSunIntensity;
    light.shadows = Shadows::Hard;
    light.shadowDetail = kShadowDetail;
  });
}

// The placer looks for the models in the first child.
Node SceneNode(const Diorama& scene) {
  return Node(scene.name, Places(scene), PieceNode(scene, scene.terrain, Diorama::kShapeFolder), Decorations(scene),
              Sun(scene));
}

std::shared_ptr<AssetsCreatScene> CameraLooks(const std::vector<Diorama>& scenes) {
  auto looks = std::make_shared<AssetsCreatScene>();
  for (const Diorama& scene : scenes) {
    looks->SkyBox.push_back(Sky(scene.sky.top, scene.sky.horizon, scene.sky.bottom));
    looks->Postion.push_back(FromEuler(scene.camera.Angles()) * kForward * -scene.cameraDistance);
    looks->Rotation.push_back(scene.camera.Angles());
    looks->CameraClearFlags.push_back(ClearMode::Sky);
  }
  return looks;
}

}  // namespace

void RegisterScenery() {
  const std::vector<Diorama> scenes = ReadScenes();
  Assets::Register(AssetsCreatScene::kPath, [scenes] { return CameraLooks(scenes); });
  for (const Diorama& scene : scenes) {
    if (!scene.terrain.name.empty())
      Template::Register("ScenePrefab/" + scene.name, [scene] { return SceneNode(scene); });
  }
}

}  // namespace templates
