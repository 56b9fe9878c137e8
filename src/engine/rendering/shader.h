#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/rendering/identity.h"
#include "engine/rendering/material_values.h"
#include "engine/resources/asset.h"

namespace engine {

// Lower queues are drawn first. Up to kLastOpaqueQueue near things come before far ones; then comes the sky; in the
// queues after it far things come before near ones.
inline constexpr int kOpaqueQueue = 2000;
inline constexpr int kLastOpaqueQueue = 2500;
inline constexpr int kTransparentQueue = 3000;

// What a shader is made from. The two stages are GLSL ES 3.00 without a version line; each is compiled after a prelude.
//
// The vertex stage is given:
//   in vec3 aPosition, aNormal;  in vec4 aColor;  in vec2 aUv, aUv2;
//   vec4 ClipPosition()     the value for gl_Position
//   vec3 WorldPosition()
//   float ViewDepth()       the distance in front of the camera
//   void PassLighting()     to be called when the fragment stage calls Lit, Shadow or Fogged
// The fragment stage is given:
//   out vec4 oColor;
//   vec3 Lit(vec3 color)    the colour under the ambient light and the directional light with its shadows
//   float Shadow()          from 1 in the light down to 0 in a shadow of full strength
//   vec3 Fogged(vec3 color)
// Both are given vec3 uEye, the camera's place in the world. Uniforms named like "_Color" take the
// material's values.
struct ShaderDefinition {
  enum class Depth { TestAndWrite, Test, Ignore };

  std::string vertex;
  std::string fragment;
  // What a new material starts with.
  MaterialValues defaults;
  int queue = kOpaqueQueue;
  // Lays oColor, which must then be premultiplied, over what is there.
  bool blends = false;
  Depth depth = Depth::TestAndWrite;
  // A one-sided shader must not turn faces: those that look away are left out before its vertex stage runs.
  bool isTwoSided = false;
  // A shadow has the shape of the whole mesh, whatever the stages leave out.
  bool castsShadows = true;
  // Each triangle has one normal at all its corners, as a voxel face has: its light is worked out for the triangle,
  // not blended across it, which spares a software renderer work for each triangle and pixel. The picture is the same.
  bool hasFlatFaces = false;
};

// A way of drawing meshes, loadable as a resource under its name. See built_in_shaders.h for the engine's own.
class Shader : public Asset {
 public:
  explicit Shader(ShaderDefinition definition) : definition_(std::move(definition)) {}

  static void Register(std::string name, ShaderDefinition definition);

  // Null when there is none of that name.
  static std::shared_ptr<Shader> Find(std::string_view name);

  const ShaderDefinition& Definition() const { return definition_; }
  const Identity& GetIdentity() const { return identity_; }

 private:
  const ShaderDefinition definition_;
  Identity identity_;
};

}  // namespace engine
