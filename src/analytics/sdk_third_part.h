#pragma once

#include <map>
#include <string>
#include <string_view>

// A plain way to both analytics services, with no sampling and no queue.
class SDK_ThirdPart {
 public:
  SDK_ThirdPart() = delete;

  static void Init();

  // Goes to each service that has started; for the other it is lost.
  static void SendEvent(std::string_view eventName, const std::map<std::string, std::string>& texts);

  static inline bool isFBInited = false;
  static inline bool isFirebaseInited = false;
};
