#pragma once

#include <optional>
#include <string>

// The device's locale, as its Java side tells it. A failure of the bridge reaches the caller.
class ISOLanguageCode {
 public:
  ISOLanguageCode() = delete;

  // In upper case, such as "BR". Empty when there is no locale.
  static std::string GetCountryCode();

  // Such as "pt_BR".
  static std::optional<std::string> GetLanguageCode();
};
