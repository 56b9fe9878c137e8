/*
 * Turns a shader's two stages into a linked GL program and feeds its uniforms. The constructor
 * puts the variant's prelude before each stage, links, and on success sorts the active uniforms by
 * name into the prelude's and the material's. SetPass and SetPlacement look the first kind up by
 * name, while SetMaterial walks the second kind and takes the values from the draw call. The
 * setters write to whichever program is current, so Use has to come before them.
 */
#include "host/gles/gpu_program.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

using namespace engine;

namespace host {
namespace {

// The least length of the fog ramp, so that fog whose end is at or before its start becomes a
// steep step, not a division by zero.
constexpr float kShortestFog = 1e-3f;

// Serves shaders and programs alike, since both log getters have the same signature. Messages
// beyond 2047 characters are cut off.
std::string MessagesOf(GLuint object, decltype(glGetShaderInfoLog) getLog) {
  char text[2048] = "";
  getLog(object, sizeof text, nullptr, text);
  return text;
}

// Gives the compiler's messages.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  std::string messages = MessagesOf(stage, glGetShaderInfoLog);
  // A stage that failed to compile is attached all the same: linking then fails, so the link
  // status is the one thing the constructor has to check.
  glAttachShader(program, stage);
  // It lasts as long as the program.
  glDeleteShader(stage);
  return messages;
}

GLint Ask(GLuint program, GLenum question) {
  GLint answer = 0;
  glGetProgramiv(program, question, &answer);
  return answer;
}

// Tells the prelude's uniforms by their spelling: "uFogRamp" counts as one, "useGlow" does not. A
// material uniform spelled like the former would be sorted with the prelude's, and SetMaterial
// would not set it.
bool IsOfPrelude(std::string_view uniform) {
  return uniform.size() > 1 && uniform[0] == 'u' && uniform[1] >= 'A' && uniform[1] <= 'Z';
}

// Unlike the inverse transpose, this exists also for a matrix that flattens.
glm::mat3 NormalMatrix(const glm::mat3& m) {
  // This is the inverse transpose times the determinant. A scale of (2, 1, 1) gives (1, 2, 2),
  // where the inverse transpose gives (0.5, 1, 1): the same direction, and the vertex prelude
  // normalizes the length away.
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  // A mirroring matrix has a negative determinant, which would turn the normals inside out.
  return glm::determinant(m) < 0 ? -cofactors : cofactors;
}

void SetRgb(GLint location, Color color) { glUniform3f(location, color.r, color.g, color.b); }

void SetMatrix(GLint location, const Mat4& matrix) {
  glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(matrix));
}

}  // namespace

GpuProgram::GpuProgram(const Shader& shader, Variant variant) {
  const ShaderDefinition& definition = shader.Definition();
  std::string messages =
      AttachStage(name_, GL_VERTEX_SHADER, VertexPrelude(variant, definition.hasFlatFaces) + definition.vertex);
  messages +=
      AttachStage(name_, GL_FRAGMENT_SHADER, FragmentPrelude(variant, definition.hasFlatFaces) + definition.fragment);
  glLinkProgram(name_);
  isLinked_ = Ask(name_, GL_LINK_STATUS) == GL_TRUE;
  if (isLinked_) {
    ListUniforms();
  } else {
    Log::Report("The shader \"{}\" does not compile: {}{}", shader.Name(), messages,
                MessagesOf(name_, glGetProgramInfoLog));
  }
}

GpuProgram::~GpuProgram() { glDeleteProgram(name_); }

void GpuProgram::ListUniforms() {
  for (GLint index = 0; index < Ask(name_, GL_ACTIVE_UNIFORMS); ++index) {
    char name[128] = "";
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(name_, index, sizeof name, nullptr, &size, &type, name);
    (IsOfPrelude(name) ? preludeUniforms_ : materialUniforms_)[name] = {glGetUniformLocation(name_, name), type};
  }
}

GLint GpuProgram::Location(std::string_view name) const {
  // The map's transparent comparison takes the string_view as it is, without building a string for
  // each lookup.
  const auto uniform = preludeUniforms_.find(name);
  return uniform == preludeUniforms_.end() ? -1 : uniform->second.location;
}

void GpuProgram::SetPass(const RenderPass& pass, int shadowMapSize) const {
  const Lighting& lighting = pass.lighting;
  // The last column of the inverse view matrix is the eye's place in the world; the call reads
  // only its first three floats.
  glUniform3fv(Location("uEye"), 1, glm::value_ptr(glm::inverse(pass.view)[3]));
  glUniform3fv(Location("uTowardsSun"), 1, glm::value_ptr(lighting.towardsSun));
  SetRgb(Location("uAmbient"), lighting.ambient);
  SetRgb(Location("uSun"), lighting.sun);
  if (const auto& fog = lighting.fog) {
    const float length = std::max(fog->end - fog->start, kShortestFog);
    // The vertex prelude computes depth * x + y. Fog from 10 to 30 gives x = 0.05 and y = -0.5,
    // hence 0 at depth 10, 0.5 at 20 and 1 at 30.
    glUniform2f(Location("uFogRamp"), 1 / length, -fog->start / length);
    SetRgb(Location("uFogColor"), fog->color);
  }
  if (const auto& shadow = lighting.shadow) {
    SetMatrix(Location("uWorldToShadow"), shadow->matrix);
    glUniform1i(Location("uShadowMap"), kShadowUnit);
    glUniform1f(Location("uShadowTexel"), shadow->texel);
    // One texel as a fraction of the map's width, for offsets in the lookup; uShadowTexel instead
    // scales the lift in world space.
    glUniform1f(Location("uShadowStep"), 1.0f / shadowMapSize);
    glUniform1f(Location("uShadowStrength"), shadow->strength);
  }
}

void GpuProgram::SetPlacement(const Mat4& toWorld, const Mat4& toView, const Mat4& toClip) const {
  SetMatrix(Location("uToClip"), toClip);
  SetMatrix(Location("uToWorld"), toWorld);
  glUniformMatrix3fv(Location("uNormalToWorld"), 1, GL_FALSE, glm::value_ptr(NormalMatrix(toWorld)));
  // The third row of toView, which GLM reaches as a column of the transpose. Its dot product with
  // a position gives the depth in view space without a whole matrix product.
  glUniform4fv(Location("uDepthPlane"), 1, glm::value_ptr(glm::transpose(toView)[2]));
}

void GpuProgram::SetMaterial(const DrawCall& call, const TextureBinder& bindTexture) const {
  int unit = kShadowUnit;
  for (const auto& [name, uniform] : materialUniforms_) {
    // Chosen anew for each uniform, so overrides may name just a few and the rest come from the
    // material.
    const MaterialValues& values = call.overrides && call.overrides->Find(name) ? *call.overrides : *call.material;
    if (uniform.type == GL_FLOAT) {
      glUniform1f(uniform.location, values.GetFloat(name));
    } else if (uniform.type == GL_FLOAT_VEC4) {
      const Color color = values.GetColor(name);
      glUniform4f(uniform.location, color.r, color.g, color.b, color.a);
    } else if (uniform.type == GL_SAMPLER_2D) {
      // Counting up first keeps the shadow map's unit free: the first texture gets unit 1, the
      // next unit 2, in the order of their names.
      glUniform1i(uniform.location, ++unit);
      // Has to come before bindTexture, which binds to the active unit.
      glActiveTexture(GL_TEXTURE0 + unit);
      bindTexture(values.GetTexture(name).get());
    }
  }
}

}  // namespace host
