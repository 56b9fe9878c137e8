#pragma once

#include <string_view>

#include "framework/scripted_singleton.h"

// Draws the player's variant, A or B, on its first frame, and keeps it for later starts.
class ABTestUtils : public ScriptedSingleton<ABTestUtils> {
 public:
  enum class Variant { A, B, C };

  static constexpr std::string_view variantName = "variant_name";

  Variant variant() const { return _variant; }

 private:
  void SingletonStarted() override;

  Variant _variant = Variant::A;
};
