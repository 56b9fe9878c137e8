/*
 * Renders the camera into a PNG, writes it under a name made from the current time, and on Android
 * asks the Java side to scan it into the gallery.
 */
#include "game/screen_shot.h"

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/picture.h"
#include "engine/device/device.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/renderer.h"
#include "engine/tasks/clock.h"
#include "framework/resources/resource_define.h"
#include "services/java/java_side.h"

using namespace engine;

namespace {

// The tenths of a microsecond since the year 1601 began.
std::int64_t FileTimeNow() {
  using namespace std::chrono;
  using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // One second is 10,000,000 ticks, so pictures taken moments apart still get different names.
  return (floor<Ticks>(Clock::Wall()) - sys_days(1601y / January / 1)).count();
}

std::filesystem::path PictureFolder() {
  if (Device::Profile().kind == DeviceKind::Desktop) return Game::ResourceDefine::StreamingAssetsPath();
  return "/sdcard/DCIM/SaveImage";
}

}  // namespace

void ScreenShot::OnScreenShotClick() {
  if (!arCamera) return;
  const std::filesystem::path file = PictureFolder() / fmt::format("ARScreenShot{}.png", FileTimeNow());
  const std::string png = EncodePng(Renderer::Capture(*arCamera, Device::Screen()), PngChannels::Rgb);

  // There are two paths to one picture: the write uses the host's, while the gallery is told the
  // device's.
  const std::filesystem::path onHost = Device::HostPath(file);
  // The error is ignored on purpose: without the folder the write below fails too, and that is
  // reported.
  std::error_code seenByTheWrite;
  std::filesystem::create_directories(onHost.parent_path(), seenByTheWrite);
  if (!WriteFile(onHost, png)) return Log::Report("The picture {} could not be written", onHost.string());
  if (Device::IsAndroid()) savePngAndUpdate(file);
}

void ScreenShot::savePngAndUpdate(const std::string& fileName) {
  GetAndroidJavaObject()->Call("scanFile", fileName, std::string("保存成功辣٩(๑>◡<๑)۶ "));
}

JavaRef ScreenShot::GetAndroidJavaObject() { return Java::New(services::kGalleryClass); }
