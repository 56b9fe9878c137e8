#pragma once

#include <chrono>
#include <optional>
#include <string>

// The text in which the brush steps' record keeps a local date and time: "12/26/2026 14:05:09". It is the same in every
// locale, so that a change of the device's language does not cost the player any steps.
std::string WriteStepTime(std::chrono::local_seconds time);
std::optional<std::chrono::local_seconds> ReadStepTime(const std::string& text);
