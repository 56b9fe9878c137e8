// The ground and the sky of the finished view. They meet in one colour, so no horizon line shows.

#include "engine/rendering/light.h"
#include "engine/rendering/mesh_view.h"
#include "engine/rendering/shapes.h"
#include "templates/painting/painting.h"
#include "templates/theme/sky.h"

using namespace engine;

namespace templates {
namespace {

constexpr Color kZenith = Color::Hex(0x9fd0ff);
// Deep enough to set off the white face that a replay begins with.
constexpr Color kHorizon = Color::Hex(0xffdfee);
constexpr Color kFloor = Color::Hex(0xe4d6fb);
constexpr Color kShade = Color::Hex(0xb39de0);
constexpr float kFloorRadius = 260;

// From the upper right, so that it meets the front of a model that has settled and grazes its side.
constexpr Vec3 kSunAngles{40, -24, 0};

// Faint tiles let the eye follow the orbit.
ShaderDefinition FloorShader() {
  return {
      .vertex = R"(
            out vec2 vPlace;
            void main() {
              gl_Position = ClipPosition();
              vPlace = WorldPosition().xz;
              PassLighting();
            })",
      .fragment = R"(
            const float kTileSize = 10.0, kTileContrast = 0.09;
            uniform vec4 _Color, _ShadeColor, _HorizonColor;
            uniform float _Radius;
            in vec2 vPlace;
            void main() {
              vec2 tiles = vPlace / kTileSize;
              vec2 sides = clamp((abs(fract(tiles / 2.0) - 0.5) - 0.25) * 4.0 / fwidth(tiles), -1.0, 1.0);
              vec3 tile = mix(_Color.rgb, vec3(1.0), kTileContrast * (1.0 + sides.x * sides.y));
              vec3 color = mix(_ShadeColor.rgb, tile, Shadow());
              oColor = vec4(mix(color, _HorizonColor.rgb, smoothstep(0.15, 1.0, length(vPlace) / _Radius)), 1.0);
            })",
      .defaults = {{"_Color", kFloor}, {"_ShadeColor", kShade}, {"_HorizonColor", kHorizon}, {"_Radius", kFloorRadius}},
      // Last of the opaque things, so that the pixels behind the model are not worked out.
      .queue = kLastOpaqueQueue,
      .castsShadows = false};
}

Node Floor() {
  const std::shared_ptr<Mesh> plane = ShapeMesh(Shape::Plane);
  const auto material = std::make_shared<Material>(std::make_shared<Shader>(FloorShader()));
  return Node("Floor").Scale(2 * kFloorRadius / plane->LocalBounds().Size().x).With<MeshView>([=](MeshView& view) {
    view.mesh = plane;
    view.material = material;
  });
}

Node Sun() {
  return Node("Sun").Rotation(kSunAngles).With<Light>([](Light& light) {
    light.intensity = 1.25f;
    light.shadows = Shadows::Hard;
    light.shadowStrength = 0.7f;
  });
}

}  // namespace

Node Ground() { return Node("Plane", Floor(), Sun()); }

std::shared_ptr<Material> FinishedSky() { return Sky(kZenith, kHorizon, kHorizon); }

}  // namespace templates
