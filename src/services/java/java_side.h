#pragma once

namespace services {

inline constexpr char kLocaleClass[] = "java.util.Locale";
inline constexpr char kUriClass[] = "android.net.Uri";
inline constexpr char kIntentClass[] = "android.content.Intent";
// Its instances have scanFile(path, message).
inline constexpr char kGalleryClass[] = "com.example.saveimagelibrary.SaveImageActivity";

// Puts our stand-ins for those classes and for the ad services' behind the Java bridge, with an activity that hands
// view and send-to intents to Device::OpenAddress.
void RegisterJavaSide();

}  // namespace services
