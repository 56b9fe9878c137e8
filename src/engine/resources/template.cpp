/*
 * Builds a template's node into objects: fresh ones for each Instantiate, and one kept apart for
 * inspection.
 */
#include "engine/resources/template.h"

#include "engine/resources/assets.h"
#include "engine/scene/scene.h"

namespace engine {

void Template::Register(std::string path, std::function<Node()> builder) {
  Assets::Register(std::move(path), [builder = std::move(builder)] { return std::make_shared<Template>(builder()); });
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
  SceneObject& object = node_.BuildBackstage();
  object.SetName(std::string(object.Name()).append(kCopySuffix));
  object.SetParent(parent, Keep::Local);
  return object;
}

SceneObject& Template::Specimen() const {
  // Made at the first request and then reused, so a change to it shows in later ones.
  if (!specimen_) specimen_ = node_.BuildBackstage();
  return *specimen_;
}

}  // namespace engine
