#pragma once

#include <string>
#include <string_view>

#include "engine/ui/label.h"

// A label that shows the current language's text for a key, or the key itself when there is none.
// SetText has no lasting effect on it: change the key.
class LocalizationText : public engine::Label {
 public:
  const std::string& keyString() const { return m_KeyString; }
  // White space around the key is dropped.
  void SetKeyString(std::string_view key);

  void OnLocalLize();

  std::string Text() const override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string m_KeyString;
};
