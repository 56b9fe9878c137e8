/*
 * Defines the built-in shaders as pairs of GLSL sources with default values and drawing states,
 * and registers them by name. Names such as ClipPosition, aColor, Lit and oColor are used without
 * being declared here, so the text that Shader compiles must supply them. The lit shaders call
 * PassLighting in the vertex stage and Lit and Fogged in the fragment stage. Those that blend take
 * the transparent queue, cast no shadows and write no plain opaque colour.
 */
#include "engine/rendering/built_in_shaders.h"

#include <string>

#include "engine/rendering/shader.h"

namespace engine::shaders {
namespace {

using Depth = ShaderDefinition::Depth;

// Shared by Unlit and UnlitTransparent, and through the latter by Particles, so a change here
// reaches all three.
constexpr const char* kTintedVertex = R"(
  uniform vec4 _Color;
  out vec4 vColor;
  void main() {
    gl_Position = ClipPosition();
    vColor = aColor * _Color;
  })";

ShaderDefinition Diffuse() {
  return {.vertex = R"(
            uniform vec4 _Color;
            out vec3 vColor;
            void main() {
              gl_Position = ClipPosition();
              vColor = aColor.rgb * _Color.rgb;
              PassLighting();
            })",
          .fragment = R"(
            in vec3 vColor;
            void main() { oColor = vec4(Fogged(Lit(vColor)), 1.0); })",
          .defaults = {{"_Color", kWhite}}};
}

ShaderDefinition AtlasVoxels() {
  // The whole part of the uv picks the texel and the fraction is the place within the face. Adding
  // 0.5 rounds the alpha back to its integer: 5 sets bits 1 and 4, so corners 0 and 2 darken. With
  // a _CornerShade of 0.4 the shades are 0.6, 1, 0.6 and 1. At (0.25, 0.75) the weights of corners
  // 0, 1 and 2 are 0.25, 0.5 and 0.25, which gives 0.8.
  return {.vertex = R"(
            out vec2 vTexel;
            void main() {
              gl_Position = ClipPosition();
              vTexel = aUv;
              PassLighting();
            })",
          .fragment = R"(
            uniform sampler2D _MainTex;
            uniform vec4 _Color;
            uniform float _CornerShade;
            in vec2 vTexel;
            void main() {
              vec4 face = texelFetch(_MainTex, ivec2(floor(vTexel)), 0);
              int corners = int(face.a * 255.0 + 0.5);
              vec4 shades = 1.0 - _CornerShade * vec4(notEqual(ivec4(corners) & ivec4(1, 2, 4, 8), ivec4(0)));
              // Corners 0 to 3 lie at (0, 0), (0, 1), (1, 1) and (1, 0); the quad is cut from 0 to 2.
              vec2 at = fract(vTexel);
              float shade = at.y >= at.x ? dot(shades.xyz, vec3(1.0 - at.y, at.y - at.x, at.x))
                                         : dot(shades.xwz, vec3(1.0 - at.x, at.x - at.y, at.y));
              oColor = vec4(Fogged(Lit(face.rgb * shade * _Color.rgb)), 1.0);
            })",
          .defaults = {{"_Color", kWhite}, {"_CornerShade", 0.0f}},
          .hasFlatFaces = true};
}

ShaderDefinition Unlit() {
  return {.vertex = kTintedVertex,
          .fragment = R"(
            in vec4 vColor;
            void main() { oColor = vec4(vColor.rgb, 1.0); })",
          .defaults = {{"_Color", kWhite}}};
}

ShaderDefinition UnlitTransparent() {
  // The colour is written already multiplied by its alpha: 0.8 at an alpha of 0.5 goes out as 0.4.
  // Lines does the same, so the blending must not apply the alpha to the colour a second time.
  return {.vertex = kTintedVertex,
          .fragment = R"(
            in vec4 vColor;
            void main() { oColor = vec4(vColor.rgb * vColor.a, vColor.a); })",
          .defaults = {{"_Color", kWhite}},
          .queue = kTransparentQueue,
          .blends = true,
          .depth = Depth::Test,
          .castsShadows = false};
}

ShaderDefinition Particles() {
  ShaderDefinition definition = UnlitTransparent();
  // Without the depth test, flakes show even where something nearer has been drawn.
  definition.depth = Depth::Ignore;
  definition.isTwoSided = true;
  return definition;
}

ShaderDefinition Lines() {
  // The lift is multiplied by w because the division by w follows. The depth thus shrinks by the
  // same 1e-4 at every distance, for example from 0.5 to 0.4999.
  return {.vertex = R"(
            // Keeps a line in front of the face that it lies on.
            const float kLift = 1e-4;
            void main() {
              gl_Position = ClipPosition();
              gl_Position.z -= kLift * gl_Position.w;
            })",
          .fragment = R"(
            uniform vec4 _LineColor;
            void main() { oColor = vec4(_LineColor.rgb * _LineColor.a, _LineColor.a); })",
          .defaults = {{"_LineColor", kWhite}},
          .queue = kTransparentQueue,
          .blends = true,
          .depth = Depth::Test,
          .castsShadows = false};
}

// Drawn on a quad whose positions are the corners of the view and whose normals are the directions seen there.
ShaderDefinition Sky() {
  // With z equal to w the depth comes out as 1, the far end of the range, so the sky lies behind
  // the scene. Directions blended across the quad lose their unit length, hence the normalize. At
  // a height of 0.3 the smoothstep gives 0.5, an even mix of horizon and pole; from 0.6 on the
  // pole colour stands alone.
  return {.vertex = R"(
            out vec3 vDirection;
            void main() {
              gl_Position = vec4(aPosition.xy, 1.0, 1.0);
              vDirection = aNormal;
            })",
          .fragment = R"(
            uniform vec4 _TopColor, _HorizonColor, _BottomColor;
            in vec3 vDirection;
            void main() {
              float height = normalize(vDirection).y;
              vec3 pole = height > 0.0 ? _TopColor.rgb : _BottomColor.rgb;
              oColor = vec4(mix(_HorizonColor.rgb, pole, smoothstep(0.0, 0.6, abs(height))), 1.0);
            })",
          .defaults = {{"_TopColor", Color::Hex(0x8FCBFF)},
                       {"_HorizonColor", Color::Hex(0xEAF6FF)},
                       {"_BottomColor", Color::Hex(0xEAF6FF)}},
          .depth = Depth::Test,
          .isTwoSided = true,
          .castsShadows = false};
}

// `finish` is a statement that may change oColor.
ShaderDefinition Interface(const std::string& finish) {
  // A z of 0 lies between the near and far limits for any positive w, so flat geometry is not cut
  // off by depth. The finish runs after oColor has its value and must be a complete statement,
  // semicolon included.
  return {.vertex = R"(
            out vec4 vColor;
            out vec2 vUv;
            void main() {
              gl_Position = vec4(ClipPosition().xy, 0.0, ClipPosition().w);
              vColor = vec4(aColor.rgb * aColor.a, aColor.a);
              vUv = aUv;
            })",
          .fragment = R"(
            // Leans to the sharper mipmap: blurred text reads worse than slightly rough text.
            const float kSharpening = -0.4;
            uniform sampler2D _MainTex;
            in vec4 vColor;
            in vec2 vUv;
            void main() {
              oColor = texture(_MainTex, vUv, kSharpening) * vColor;
              )" + finish +
                      "}",
          .queue = kTransparentQueue,
          .blends = true,
          .depth = Depth::Ignore,
          .isTwoSided = true,
          .castsShadows = false};
}

ShaderDefinition DepthAsGrey() {
  // With _Near at 1 and _Far at 11, a view depth of 6 gives a grey of 0.5. Neither has a default
  // here, so both must be set before drawing.
  return {.vertex = R"(
            uniform float _Near, _Far;
            out float vDepth;
            void main() {
              gl_Position = ClipPosition();
              vDepth = (ViewDepth() - _Near) / (_Far - _Near);
            })",
          .fragment = R"(
            in float vDepth;
            void main() { oColor = vec4(vec3(vDepth), 1.0); })"};
}

}  // namespace

void RegisterBuiltIn() {
  Shader::Register(kStandard, Diffuse());
  Shader::Register(kDiffuse, Diffuse());
  Shader::Register(kAtlasVoxels, AtlasVoxels());
  Shader::Register(kUnlit, Unlit());
  Shader::Register(kUnlitTransparent, UnlitTransparent());
  Shader::Register(kLines, Lines());
  Shader::Register(kSky, Sky());
  Shader::Register(kParticles, Particles());
  Shader::Register(kInterface, Interface(""));
  // The weights add up to 1, so white stays white, while pure green becomes a grey of 0.587.
  Shader::Register(kInterfaceGrey, Interface("oColor.rgb = vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114)));"));
  Shader::Register(kDepth, DepthAsGrey());
}

}  // namespace engine::shaders
