/*
 * Assembles the GLSL that goes before a shader's own stages. Prelude writes the variant as
 * defines, and the #if lines in the stage's text then cut it to what the variant needs.
 * PassLighting in the vertex part fills the outputs that Lit and Fogged read in the fragment part,
 * so the declarations of the two must agree. The uniforms are those that GpuProgram sets by name.
 */
#include "host/gles/prelude.h"

#include <fmt/format.h>

using namespace engine;

namespace host {
namespace {

// An upward normal gets 0.9 + 0.1 = 1.0 of the ambient light, a downward one 0.8. The shadow point
// is scaled from -1..1 to 0..1 without a division by w, so uWorldToShadow has to be free of
// perspective.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aUv2;
layout(location = 4) in vec3 aNormal;

uniform mat4 uToClip, uToWorld, uWorldToShadow;
uniform mat3 uNormalToWorld;
uniform vec3 uTowardsSun;
uniform vec4 uDepthPlane;
uniform vec2 uFogRamp;
uniform float uShadowTexel;

// The shares of ambient light and of sunlight, and that of fog.
PER_FACE out vec2 vLight;
out float vFog;
#if SHADOWS
out vec3 vShadowPoint;
#endif

vec4 ClipPosition() { return uToClip * vec4(aPosition, 1.0); }
vec3 WorldPosition() { return (uToWorld * vec4(aPosition, 1.0)).xyz; }
float ViewDepth() { return dot(uDepthPlane, vec4(aPosition, 1.0)); }

void PassLighting() {
  // Each side of a cube gets its own share of the ambient light, so that shapes can be read in the shade too.
  const vec3 kAmbientLeaning = vec3(-0.03, 0.1, -0.05);
  // A face looks its shadow up this many texels above itself, or it would shade itself in stripes.
  const float kLift = 1.5;
  vec3 normal = normalize(uNormalToWorld * aNormal);
  vLight = vec2(0.9 + dot(normal, kAmbientLeaning), max(dot(normal, uTowardsSun), 0.0));
  vFog = ViewDepth() * uFogRamp.x + uFogRamp.y;
#if SHADOWS
  vShadowPoint = (uWorldToShadow * vec4(WorldPosition() + normal * (kLift * uShadowTexel), 1.0)).xyz * 0.5 + 0.5;
#endif
}
)";

// The four soft samples have offsets that add up to zero, so the blur does not shift the shadow.
// Shadow dims sunlight only: at strength 0.6 a fully shaded point keeps 0.4 of it, and all its
// ambient light. Fog is clamped here, per pixel, because clamping at the vertices would bend the
// ramp across large triangles.
constexpr const char* kFragment = R"(
uniform vec3 uAmbient, uSun, uFogColor;
PER_FACE in vec2 vLight;
in float vFog;
out vec4 oColor;

#if SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength, uShadowStep;
in vec3 vShadowPoint;

float Sunlit(float x, float y) { return texture(uShadowMap, vShadowPoint + vec3(x, y, 0.0) * uShadowStep); }

float Shadow() {
#if SOFT_SHADOWS
  float sunlit = (Sunlit(-0.9, -0.3) + Sunlit(0.3, -0.9) + Sunlit(0.9, 0.3) + Sunlit(-0.3, 0.9)) / 4.0;
#else
  float sunlit = Sunlit(0.0, 0.0);
#endif
  return mix(1.0, sunlit, uShadowStrength);
}
#else
float Shadow() { return 1.0; }
#endif

vec3 Lit(vec3 color) { return color * (uAmbient * vLight.x + uSun * (vLight.y * Shadow())); }

#if FOG
vec3 Fogged(vec3 color) { return mix(color, uFogColor, clamp(vFog, 0.0, 1.0)); }
#else
vec3 Fogged(vec3 color) { return color; }
#endif
)";

// The stage goes in as an argument, so fmt leaves its braces alone. The version has to be the very
// first line, and {:d} turns a bool into the 0 or 1 that #if can test. The closing #line makes the
// compiler's messages count from the shader's own first line.
std::string Prelude(Variant variant, bool hasFlatFaces, const char* stage) {
  return fmt::format(R"(#version 300 es
#define SHADOWS {:d}
#define SOFT_SHADOWS {:d}
#define FOG {:d}
#define PER_FACE {}
precision highp float;
uniform vec3 uEye;
{}
#line 1
)",
                     variant.shadows != Shadows::None, variant.shadows == Shadows::Soft, variant.hasFog,
                     hasFlatFaces ? "flat" : "", stage);
}

}  // namespace

std::string VertexPrelude(Variant variant, bool hasFlatFaces) { return Prelude(variant, hasFlatFaces, kVertex); }

std::string FragmentPrelude(Variant variant, bool hasFlatFaces) { return Prelude(variant, hasFlatFaces, kFragment); }

}  // namespace host
