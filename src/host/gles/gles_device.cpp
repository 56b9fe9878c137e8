/*
 * Carries out render passes and shadow maps as GL calls. For each draw call, Draw finds the
 * program for the shader and the pass's lighting, sets state when the program changes, binds the
 * GPU copies of mesh and textures, and draws. Copies are found by the identity of their asset,
 * made at the first use and kept until ReleaseUnused finds the asset gone. A pass samples the one
 * shadow map as it was last drawn, so DrawShadowMap has to come before the passes that show its
 * shadows.
 */
#include "host/gles/gles_device.h"

using namespace engine;

namespace host {
namespace {

using Depth = ShaderDefinition::Depth;

// Pushes the casters away from the light, the more the steeper it meets them.
constexpr float kCasterSlopeBias = 1.5f;
// Added whatever the slope, in units of the smallest difference that the depth buffer can tell.
constexpr float kCasterFixedBias = 4;

constexpr size_t kIndicesPerHandOver = 24'000;

void Switch(GLenum feature, bool isOn) { isOn ? glEnable(feature) : glDisable(feature); }

void SetRect(decltype(glViewport) set, const Rect& rect) { set(rect.min.x, rect.min.y, rect.Width(), rect.Height()); }

void SetState(const ShaderDefinition& shader) {
  Switch(GL_BLEND, shader.blends);
  Switch(GL_CULL_FACE, !shader.isTwoSided);
  Switch(GL_DEPTH_TEST, shader.depth != Depth::Ignore);
  glDepthMask(shader.depth == Depth::TestAndWrite);
}

Variant VariantFor(const Lighting& lighting) {
  Variant variant{.hasFog = lighting.fog.has_value()};
  if (lighting.shadow) variant.shadows = lighting.shadow->isSoft ? Shadows::Soft : Shadows::Hard;
  return variant;
}

// Whether the picture is the same in whatever order the faces come, and without those that look away.
bool ShowsNearestFacesOnly(const ShaderDefinition& shader) {
  // Two-sided shaders would lose their backs, blending depends on the order, and without depth
  // writes the last face drawn would win over the nearest.
  return !shader.isTwoSided && shader.depth == Depth::TestAndWrite && !shader.blends;
}

}  // namespace

GlesDevice::GlesDevice()
    : white_(Picture(1, 1, Color8::From(kWhite))),
      casterShader_({.vertex = "void main() { gl_Position = ClipPosition(); }", .fragment = "void main() {}"}) {
  // Colours have to come already multiplied by their alpha: half-transparent red is (0.5, 0, 0,
  // 0.5), and over white it gives (1, 0.5, 0.5).
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // With "or equal", a surface that is drawn again at the same depth still shows.
  glDepthFunc(GL_LEQUAL);
  // Takes effect only while DrawCasters has the polygon offset switched on.
  glPolygonOffset(kCasterSlopeBias, kCasterFixedBias);
  glDisable(GL_DITHER);
  GpuMesh::SetMissingChannels();
}

void GlesDevice::Draw(const RenderPass& pass) {
  ++statistics_.passes;
  BeginPass(pass);
  const GpuProgram* inUse = nullptr;
  for (const DrawCall& call : pass.calls) {
    const Shader& shader = *call.material->GetShader();
    const GpuProgram& program = ProgramFor(shader, VariantFor(pass.lighting));
    // A shader that does not link loses its own calls, and the rest of the pass is still drawn.
    if (!program.IsLinked()) continue;
    // Calls in a row with the same program share its pass values and state, so both are set only
    // at a change. `inUse` starts as null in each pass, because the next pass has values of its
    // own even if the program stays.
    if (std::exchange(inUse, &program) != &program) {
      program.Use();
      program.SetPass(pass, shadowMap_.Size());
      SetState(shader.Definition());
    }
    Make(call, pass, program);
    HandOverWhenDue();
  }
}

void GlesDevice::BeginPass(const RenderPass& pass) {
  Bind(pass.surface.target);
  SetRect(glViewport, pass.surface.viewport);
  // glClear takes no notice of the viewport but keeps to the scissor, so this is what confines the
  // clearing to the pass's own area.
  SetRect(glScissor, pass.surface.viewport);
  glEnable(GL_SCISSOR_TEST);
  // glClear obeys the depth mask too, and the last shader may have left it off; the depth would
  // then not be cleared.
  glDepthMask(GL_TRUE);
  if (const auto& color = pass.clearColor) glClearColor(color->r, color->g, color->b, 1);
  glClear((pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (pass.clearsDepth ? GL_DEPTH_BUFFER_BIT : 0));
  glActiveTexture(GL_TEXTURE0 + GpuProgram::kShadowUnit);
  shadowMap_.BindForSampling();
}

void GlesDevice::Make(const DrawCall& call, const RenderPass& pass, const GpuProgram& program) {
  const Mat4 toView = pass.view * call.matrix;
  const Mat4 toClip = pass.projection * toView;
  program.SetPlacement(call.matrix, toView, toClip);
  program.SetMaterial(call, [this](const Texture* texture) { Bind(texture); });

  const Mesh& mesh = *call.mesh;
  GpuMesh& copy = Bind(mesh, call.matrix);
  // A range counts in the mesh's own index order, which the sorted indices do not keep, so only a
  // whole mesh can go the shorter way.
  if (!call.range && ShowsNearestFacesOnly(call.material->GetShader()->Definition())) {
    copy.DrawFacing(mesh, toClip, statistics_);
  } else {
    copy.Draw(mesh, call.range.value_or(IndexRange{0, mesh.Indices().size()}), statistics_);
  }
}

void GlesDevice::DrawShadowMap(int size, std::span<const Mesh::Piece> casters, std::optional<Rect> area) {
  using Use = ShadowBackdrop::Use;
  ++statistics_.shadowMaps;
  // With None, all casters are drawn afresh. Otherwise those that the backdrop holds are drawn
  // into it, if the plan is Draw, and the map starts from the backdrop and gets only the others.
  // Starting from it reads `area`, so a plan other than None needs one.
  const Use use = shadowBackdrop_.Plan(size, casters, !area);
  if (use == Use::Draw) {
    shadowMap_.BeginBackdrop();
    statistics_.shadowPixels += size_t(size) * size;
    DrawCasters(casters, [this](size_t caster) { return shadowBackdrop_.Holds(caster); });
  }
  const Rect drawn = use == Use::None ? shadowMap_.BeginDrawing(size, area) : shadowMap_.BeginFromBackdrop(*area);
  statistics_.shadowPixels += size_t(drawn.Width() * drawn.Height());
  DrawCasters(casters, [&](size_t caster) { return use == Use::None || !shadowBackdrop_.Holds(caster); });
}

template <class Choice>
void GlesDevice::DrawCasters(std::span<const Mesh::Piece> casters, Choice isDrawn) {
  const GpuProgram& program = ProgramFor(casterShader_, {});
  program.Use();
  SetState(casterShader_.Definition());
  glEnable(GL_POLYGON_OFFSET_FILL);
  for (size_t caster = 0; caster < casters.size(); ++caster) {
    if (!isDrawn(caster)) continue;
    const auto& [mesh, toClip] = casters[caster];
    // The caster shader asks only for the clip position, so one matrix fills all three places.
    program.SetPlacement(toClip, toClip, toClip);
    Bind(*mesh, toClip).DrawFacing(*mesh, toClip, statistics_);
    HandOverWhenDue();
  }
  // Left on, the offset would shift the depth of the surfaces in later passes.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// A software renderer fills pixels on its other threads only after a flush. Flushing along the way lets them work
// while this thread goes on with the vertices.
void GlesDevice::HandOverWhenDue() {
  // Counted from the last flush: after one at 10,000 indices the next comes at 34,000 or later. A
  // single big call is not split.
  if (statistics_.drawnIndices - handedOverIndices_ < kIndicesPerHandOver) return;
  handedOverIndices_ = statistics_.drawnIndices;
  glFlush();
}

Picture GlesDevice::Read(const RenderTarget& target) {
  Bind(&target);
  Picture picture(target.Size().x, target.Size().y);
  // GL gives the bottom row first, and the rows are not turned over here.
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // The alpha that drawing left behind is no part of the picture, so it is made opaque.
  for (Color8& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

void GlesDevice::ReleaseUnused() {
  meshes_.ReleaseUnused();
  textures_.ReleaseUnused();
  programs_.ReleaseUnused();
  targets_.ReleaseUnused();
}

Statistics GlesDevice::GetStatistics() const {
  Statistics statistics = statistics_;
  // A shader counts once here, however many variants of it have been built.
  statistics.heldCopies = meshes_.Count() + textures_.Count() + programs_.Count() + targets_.Count();
  return statistics;
}

void GlesDevice::Bind(const RenderTarget* target) {
  // Framebuffer 0 is the window's own.
  if (!target) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
  targets_.For(target->GetIdentity()).Bind(target->Size());
}

void GlesDevice::Bind(const Texture* texture) {
  const Texture& shown = texture ? *texture : white_;
  textures_.For(shown.GetIdentity()).Bind(shown, statistics_);
}

GpuMesh& GlesDevice::Bind(const Mesh& mesh, const Mat4& matrix) {
  // A mirror makes front faces wind the other way.
  glFrontFace(glm::determinant(matrix) < 0 ? GL_CCW : GL_CW);
  GpuMesh& copy = meshes_.For(mesh.GetIdentity());
  copy.Bind(mesh, statistics_);
  return copy;
}

const GpuProgram& GlesDevice::ProgramFor(const Shader& shader, Variant variant) {
  // The program is built only if the shader has none for this variant. Adding others does not move
  // it, which lets Draw keep a pointer to the program in use.
  return programs_.For(shader.GetIdentity()).try_emplace(variant, shader, variant).first->second;
}

}  // namespace host
