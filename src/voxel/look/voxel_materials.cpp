#include "voxel/look/voxel_materials.h"

#include "engine/rendering/shader.h"
#include "engine/rendering/texture.h"
#include "engine/resources/assets.h"
#include "voxel/look/number_atlas.h"

using namespace engine;

namespace VoxelEngine2 {
namespace {

// The face fills the screen, so all that is the same across a cell is worked out for its vertices.
//
// A number is drawn in the ink that stands out from its cell, on a halo of the other ink. Between afar and close in the
// cells are greys of every shade and the number is only partly opaque; on a middle grey neither ink alone would stand
// out, but against its halo a number stands out by as much as its opacity allows, on any cell.
ShaderDefinition PaintingShader() {
  return {.vertex = R"(
            const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
            const vec3 kDarkInk = vec3(0.20, 0.16, 0.30);
            const float kDarkestForDarkInk = 0.52;
            const float kFaintestFrame = 0.07, kStrongestFrame = 0.24;
            uniform float _NumberAlpha;
            flat out vec3 vPaper, vInk, vHalo;
            flat out vec2 vOpacity;  // Of the number with its halo, and of the frame.
            out vec4 vPlace;         // On the face, in cells, and in the atlas.
            void main() {
              // A hidden cell shrinks to a point.
              gl_Position = aUv2.x > 0.5 ? ClipPosition() : vec4(0.0, 0.0, 0.0, 1.0);
              vPlace = vec4(aPosition.xy, aUv);
              vPaper = aColor.rgb;
              bool isLight = dot(vPaper, kLuminance) > kDarkestForDarkInk;
              vInk = isLight ? kDarkInk : vec3(1.0);
              vHalo = isLight ? vec3(1.0) : kDarkInk;
              vec2 unpainted = vec2(_NumberAlpha, mix(kFaintestFrame, kStrongestFrame, _NumberAlpha));
              vOpacity = aColor.a > 0.0 ? unpainted : vec2(0.0);
            })",
          .fragment = R"(
            const float kFrameWidth = 0.012;  // In cells, on each side.
            const float kHaloWidth = 0.05;    // In cells, around the number.
            uniform sampler2D _MainTex;
            uniform float _AtlasRange;
            flat in vec3 vPaper, vInk, vHalo;
            flat in vec2 vOpacity;
            in vec4 vPlace;
            void main() {
              float pixelsPerCell = 1.0 / fwidth(vPlace.x);
              float intoDigit = (textureLod(_MainTex, vPlace.zw, 0.0).r - 0.5) * _AtlasRange;
              vec2 fromMiddle = abs(fract(vPlace.xy) - 0.5);
              float fromSide = 0.5 - max(fromMiddle.x, fromMiddle.y);

              // Edges blur over one pixel, and the frame is never thinner than half of one.
              float digit = clamp(intoDigit * pixelsPerCell + 0.5, 0.0, 1.0);
              float halo = clamp((intoDigit + kHaloWidth) * pixelsPerCell + 0.5, 0.0, 1.0);
              float frame = clamp(max(kFrameWidth * pixelsPerCell, 0.5) - fromSide * pixelsPerCell + 0.5, 0.0, 1.0);
              vec3 marked = mix(vPaper, mix(vHalo, vInk, digit), halo * vOpacity.x);
              oColor = vec4(mix(marked, vInk, frame * vOpacity.y), 1.0);
            })",
          .defaults = {{"_NumberAlpha", 1.0f}, {"_AtlasRange", NumberAtlas::kRange}},
          .castsShadows = false};
}

ShaderDefinition ModelShader() {
  return {.vertex = R"(
            uniform float _Alpha, _ClipY;
            out vec3 vColor;
            void main() {
              gl_Position = ClipPosition();
              vColor = mix(vec3(1.0), aColor.rgb, aPosition.y < _ClipY ? 1.0 : _Alpha);
              PassLighting();
            })",
          .fragment = R"(
            in vec3 vColor;
            void main() { oColor = vec4(Fogged(Lit(vColor)), 1.0); })",
          .defaults = {{"_Alpha", 1.0f}, {"_ClipY", 0.0f}}};
}

}  // namespace

void RegisterShaders() {
  Shader::Register(kPaintingShader, PaintingShader());
  Shader::Register(kModelShader, ModelShader());
}

std::shared_ptr<Material> NewPaintingMaterial() {
  auto material = Material::Of(kPaintingShader);
  if (const auto atlas = Assets::Load<Sprite>(NumberAtlas::kPath))
    material->SetTexture("_MainTex", atlas->GetTexture());
  return material;
}

std::shared_ptr<Material> NewModelMaterial() { return Material::Of(kModelShader); }

}  // namespace VoxelEngine2
