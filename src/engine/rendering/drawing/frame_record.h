#pragma once

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "engine/rendering/graphics_device.h"

namespace engine {

// Stands between the drawers and the device, and holds back a picture's work until it is known whether the window needs
// it: a window whose picture would come out the same keeps the one it shows, and the device does nothing.
//
// Whether the picture would be the same is read from everything that the device is handed, so no change can slip past:
// each pass and each call by value, each material's values, and each mesh, texture, shader and target by the
// revisions of its data. That takes a copy of the calls and a string of bytes to compare, next to nothing beside the
// drawing. What the held passes point at must stay as it is until they are played.
class FrameRecord final : public GraphicsDevice {
 public:
  explicit FrameRecord(GraphicsDevice& device) : device_(device) {}

  // These two are held.
  void Draw(const RenderPass& pass) override;
  void DrawShadowMap(int size, std::span<const Mesh::Piece> casters, std::optional<Rect> area) override;
  // These two go straight to the device.
  Picture Read(const RenderTarget& target) override { return device_.Read(target); }
  void ReleaseUnused() override { device_.ReleaseUnused(); }

  // Plays what is held, unless the window shows its picture already. Gives whether it played.
  bool ShowOnWindow();
  // Plays what is held, for a picture that the window does not show. The window's next picture is drawn whatever it is,
  // because playing this has changed what the device keeps, such as the shadow map.
  void Play();
  // The window has lost its picture: the next one is drawn whatever it is.
  void ForgetShown() { isShownKnown_ = false; }

 private:
  struct ShadowMapDrawing {
    int size;
    std::vector<Mesh::Piece> casters;
    std::optional<Rect> area;
  };
  using Step = std::variant<RenderPass, ShadowMapDrawing>;

  void PlayHeld();

  // A number, or a value of numbers alone, by its bytes; one of the device's structs by each field that it lists.
  template <class T>
  void Note(const T& value);
  template <class T>
  void NoteFields(const T& value);
  template <class T>
  void Note(const std::optional<T>& value);
  template <class T>
  void Note(const std::vector<T>& values);
  // A pointer by what it points at.
  void Note(const RenderTarget* target);
  void Note(const Mesh* mesh) { Note(*mesh); }
  void Note(const Material* material) { Note(*material); }
  void Note(const MaterialOverrides* overrides);
  void Note(const Mesh& mesh);
  void Note(const Material& material);
  void Note(const MaterialValues& values);
  void Note(const Lighting::Shadow& shadow);

  GraphicsDevice& device_;
  std::vector<Step> held_;
  std::vector<std::byte> print_;
  std::vector<std::byte> shownPrint_;
  // Tells apart what the device's shadow map has held.
  Revision shadowMap_ = 0;
  bool isShownKnown_ = false;
};

}  // namespace engine
