#pragma once

#include <string>

#include "engine/device/java.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

// Saves what a camera shows, without the windows, as a picture in the device's gallery.
class ScreenShot : public engine::Component {
 public:
  // A picture that cannot be written whole leaves no file.
  void OnScreenShotClick();

  // Makes a stored picture known to the gallery.
  void savePngAndUpdate(const std::string& fileName);
  engine::JavaRef GetAndroidJavaObject();

  // Set in the scene.
  engine::Ref<engine::Camera> arCamera;
};
