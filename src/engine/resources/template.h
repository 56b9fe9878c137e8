#pragma once

#include <functional>
#include <string>

#include "engine/resources/asset.h"
#include "engine/scene/node.h"

namespace engine {

// A Node as a packaged resource: the pattern of a window, a list item, a piece of scenery.
class Template : public Asset {
 public:
  explicit Template(Node node) : node_(std::move(node)) { SetName(node_.Name()); }

  // Makes the builder's node loadable as a Template. The builder runs at the first load.
  static void Register(std::string path, std::function<Node()> builder);

  // Makes the objects. The top one has the node's name followed by "(Clone)".
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

  // One instance outside the scene, which gets no callbacks, for looking at what the template holds.
  SceneObject& Specimen() const;

 private:
  Node node_;
  mutable Ref<SceneObject> specimen_;
};

}  // namespace engine
