#pragma once

#include <memory>
#include <string>

namespace engine {

// Something that objects share and that is not itself in the scene: a picture, a sound, a mesh, a template.
// Assets are held by shared_ptr and go with their last holder.
class Asset {
 public:
  virtual ~Asset() = default;

  // For a packaged resource, the last part of its path.
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Tells the caches that hold the asset to forget it and load it anew.
  void Destroy() { isDestroyed_ = true; }
  bool IsDestroyed() const { return isDestroyed_; }

 private:
  std::string name_;
  bool isDestroyed_ = false;
};

// True when there is an asset and it has not been destroyed.
template <class T>
bool Exists(const std::shared_ptr<T>& asset) {
  return asset && !asset->IsDestroyed();
}

// A text or binary file as it is.
class Blob : public Asset {
 public:
  explicit Blob(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace engine
