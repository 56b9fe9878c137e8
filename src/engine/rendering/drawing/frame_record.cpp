#include "engine/rendering/drawing/frame_record.h"

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

// Which kind of step the bytes that follow belong to.
enum class Mark : unsigned char { Pass, NoOverrides, Overrides };

// Noted by its bytes, which hold all of it: no pointer, nothing that it owns elsewhere.
template <class T>
constexpr bool kIsNumbers =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec2i> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Mat4> || std::is_same_v<T, Color> || std::is_same_v<T, Rect>;

// One of the device's structs, which lists its fields in Fields().
template <class T>
concept Listed = requires { T::Fields(); };

template <class A, class B>
constexpr bool IsSameField(A a, B b) {
  if constexpr (std::is_same_v<A, B>)
    return a == b;
  else
    return false;
}

template <Listed T>
constexpr bool kListsEachFieldOnce = std::apply(
    [](auto... fields) {
      const auto timesListed = [&](auto field) { return (0 + ... + int(IsSameField(field, fields))); };
      return ((timesListed(fields) == 1) && ...);
    },
    T::Fields());

// Binds the struct to as many names as its Fields() lists, which does not build when it has more fields, as in "type
// 'engine::DrawCall const' decomposes into 6 elements, but only 5 names were provided": list the new field in Fields(),
// and the record notes it. As many fields as there are, each listed once, are all of them. Does nothing at run time.
template <Listed T>
constexpr void BindAsListed(const T& value) {
  constexpr size_t listed = std::tuple_size_v<decltype(T::Fields())>;
  static_assert(listed <= 8, "give BindAsListed more names");
  if constexpr (listed == 1) {
    [[maybe_unused]] const auto& [a] = value;
  } else if constexpr (listed == 2) {
    [[maybe_unused]] const auto& [a, b] = value;
  } else if constexpr (listed == 3) {
    [[maybe_unused]] const auto& [a, b, c] = value;
  } else if constexpr (listed == 4) {
    [[maybe_unused]] const auto& [a, b, c, d] = value;
  } else if constexpr (listed == 5) {
    [[maybe_unused]] const auto& [a, b, c, d, e] = value;
  } else if constexpr (listed == 6) {
    [[maybe_unused]] const auto& [a, b, c, d, e, f] = value;
  } else if constexpr (listed == 7) {
    [[maybe_unused]] const auto& [a, b, c, d, e, f, g] = value;
  } else if constexpr (listed == 8) {
    [[maybe_unused]] const auto& [a, b, c, d, e, f, g, h] = value;
  }
}

}  // namespace

template <class T>
void FrameRecord::Note(const T& value) {
  if constexpr (Listed<T>) {
    NoteFields(value);
  } else {
    static_assert(!std::is_pointer_v<T>, "a pointer is noted by what it points at, in an overload of its own");
    static_assert(kIsNumbers<T>, "a value is noted by its bytes only when they hold all of it; else list its fields");
    // Padding could only make equal values look different, which costs a picture but shows nothing wrong.
    static_assert(std::is_trivially_copyable_v<T>);
    const auto* bytes = reinterpret_cast<const std::byte*>(&value);
    print_.insert(print_.end(), bytes, bytes + sizeof value);
  }
}

template <class T>
void FrameRecord::NoteFields(const T& value) {
  static_assert(kListsEachFieldOnce<T>, "Fields() lists a field twice");
  BindAsListed(value);
  std::apply([&](auto... fields) { (Note(value.*fields), ...); }, T::Fields());
}

template <class T>
void FrameRecord::Note(const std::optional<T>& value) {
  Note(value.has_value());
  if (value) Note(*value);
}

template <class T>
void FrameRecord::Note(const std::vector<T>& values) {
  Note(values.size());
  for (const T& value : values) Note(value);
}

void FrameRecord::Note(const RenderTarget* target) {
  Note(target ? target->GetIdentity().Serial() : Revision(0));
  if (target) Note(target->Size());
}

void FrameRecord::Note(const MaterialOverrides* overrides) {
  Note(overrides ? Mark::Overrides : Mark::NoOverrides);
  if (overrides) Note(*overrides);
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

// The shadow is read from the device's map, which is noted by the revision of its drawing.
void FrameRecord::Note(const Lighting::Shadow& shadow) {
  Note(shadowMap_);
  NoteFields(shadow);
}

void FrameRecord::Draw(const RenderPass& pass) {
  Note(Mark::Pass);
  Note(pass);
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
