#include "engine/rendering/drawing/frame_record.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

// Which kind of step the bytes that follow belong to.
enum class Mark : unsigned char { Pass, NoOverrides, Overrides };

}  // namespace

template <class T>
void FrameRecord::Note(const T& value) {
  // Padding could only make equal values look different, which costs a picture but shows nothing wrong.
  static_assert(std::is_trivially_copyable_v<T>);
  const auto* bytes = reinterpret_cast<const std::byte*>(&value);
  print_.insert(print_.end(), bytes, bytes + sizeof value);
}

void FrameRecord::Note(const Mesh& mesh) {
  Note(mesh.GetIdentity().Serial());
  for (int channel = 0; channel < Mesh::kChannelCount; ++channel) Note(mesh.RevisionOf(Mesh::Channel(channel)));
  Note(mesh.GetTopology());
  Note(mesh.IsOftenChanged());
}

void FrameRecord::Note(const Material& material) {
  const Shader* shader = material.GetShader();
  Note(shader ? shader->GetIdentity().Serial() : Revision(0));
  Note(static_cast<const MaterialValues&>(material));
}

void FrameRecord::Note(const MaterialValues& values) {
  Note(values.Entries().size());
  for (const auto& [name, value] : values.Entries()) {
    Note(name.size());
    print_.insert(print_.end(), reinterpret_cast<const std::byte*>(name.data()),
                  reinterpret_cast<const std::byte*>(name.data() + name.size()));
    Note(value.index());
    if (const float* number = std::get_if<float>(&value)) Note(*number);
    if (const Color* color = std::get_if<Color>(&value)) Note(*color);
    if (const auto* texture = std::get_if<std::shared_ptr<const Texture>>(&value)) {
      Note(*texture ? (*texture)->GetIdentity().Serial() : Revision(0));
      Note(*texture ? (*texture)->GetRevision() : Revision(0));
    }
  }
}

void FrameRecord::Note(const Lighting& lighting) {
  Note(lighting.ambient);
  Note(lighting.sun);
  Note(lighting.towardsSun);
  Note(lighting.shadow.has_value());
  if (const auto& shadow = lighting.shadow) {
    Note(shadowMap_);
    Note(shadow->matrix);
    Note(shadow->texel);
    Note(shadow->strength);
    Note(shadow->isSoft);
  }
  Note(lighting.fog.has_value());
  if (const auto& fog = lighting.fog) {
    Note(fog->color);
    Note(fog->start);
    Note(fog->end);
  }
}

void FrameRecord::Draw(const RenderPass& pass) {
  Note(Mark::Pass);
  const RenderTarget* target = pass.surface.target;
  Note(target ? target->GetIdentity().Serial() : Revision(0));
  if (target) Note(target->Size());
  Note(pass.surface.viewport.min);
  Note(pass.surface.viewport.max);
  Note(pass.clearColor.has_value());
  if (pass.clearColor) Note(*pass.clearColor);
  Note(pass.clearsDepth);
  Note(pass.view);
  Note(pass.projection);
  Note(pass.lighting);
  Note(pass.calls.size());
  for (const DrawCall& call : pass.calls) {
    Note(*call.mesh);
    Note(*call.material);
    Note(call.matrix);
    Note(call.overrides ? Mark::Overrides : Mark::NoOverrides);
    if (call.overrides) Note(*call.overrides);
    Note(call.range.has_value());
    if (call.range) {
      Note(call.range->first);
      Note(call.range->count);
    }
  }
  held_.emplace_back(pass);
}

// The map is not noted here but in the passes that sample it, so that the picture after it can be like this one.
void FrameRecord::DrawShadowMap(int size, std::span<const Mesh::Piece> casters, std::optional<Rect> area) {
  shadowMap_ = NextRevision();
  held_.emplace_back(ShadowMapDrawing{size, {casters.begin(), casters.end()}, area});
}

bool FrameRecord::ShowOnWindow() {
  // Playing every new map keeps the device's map the one that the next passes note.
  const bool drawsShadowMap =
      std::ranges::any_of(held_, [](const Step& step) { return std::holds_alternative<ShadowMapDrawing>(step); });
  if (isShownKnown_ && !drawsShadowMap && print_ == shownPrint_) {
    held_.clear();
    print_.clear();
    return false;
  }
  PlayHeld();
  // The swap keeps both strings' room, so that a frame asks for no memory.
  std::swap(print_, shownPrint_);
  print_.clear();
  isShownKnown_ = true;
  return true;
}

void FrameRecord::Play() {
  PlayHeld();
  print_.clear();
  isShownKnown_ = false;
}

void FrameRecord::PlayHeld() {
  for (const Step& step : held_) {
    if (const auto* pass = std::get_if<RenderPass>(&step)) device_.Draw(*pass);
    if (const auto* map = std::get_if<ShadowMapDrawing>(&step))
      device_.DrawShadowMap(map->size, map->casters, map->area);
  }
  held_.clear();
}

}  // namespace engine
