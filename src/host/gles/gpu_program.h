#pragma once

#include <GLES3/gl3.h>

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/rendering/graphics_device.h"
#include "host/gles/prelude.h"

namespace host {

// One variant of a shader, compiled. A shader that does not compile is reported once and draws nothing.
class GpuProgram {
 public:
  // The unit that holds the shadow map; a material's textures take those after it.
  static constexpr int kShadowUnit = 0;

  // Binds a texture, or plain white for null, to the active unit.
  using TextureBinder = std::function<void(const engine::Texture*)>;

  GpuProgram(const engine::Shader& shader, Variant variant);
  ~GpuProgram();
  GpuProgram(const GpuProgram&) = delete;
  GpuProgram& operator=(const GpuProgram&) = delete;

  bool IsLinked() const { return isLinked_; }
  void Use() const { glUseProgram(name_); }

  // These set the uniforms of the program in use.
  void SetPass(const engine::RenderPass& pass, int shadowMapSize) const;
  void SetPlacement(const engine::Mat4& toWorld, const engine::Mat4& toView, const engine::Mat4& toClip) const;
  void SetMaterial(const engine::DrawCall& call, const TextureBinder& bindTexture) const;

 private:
  struct Uniform {
    GLint location;
    GLenum type;
  };
  using Uniforms = std::map<std::string, Uniform, std::less<>>;

  void ListUniforms();

  // A uniform that the program does not use has the location -1, which GL passes over.
  GLint Location(std::string_view name) const;

  GLuint name_ = glCreateProgram();
  bool isLinked_ = false;
  Uniforms preludeUniforms_;
  Uniforms materialUniforms_;
};

}  // namespace host
