#include "play/harness/way_out.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <span>
#include <stdexcept>

namespace {

constexpr double kPatienceSeconds = 120;
constexpr double kSecondsPerTry = 0.5;

// In the order in which they are tried.
constexpr std::string_view kClosers[] = {"close",     "close_pop",    "close_noad", "noad_close",
                                         "Pop_close", "Btn_Guide_ok", "giveup",     "get_ad"};
constexpr std::string_view kLeavers[] = {"btn_next", "Btn_Return", "btn_backtoScenes"};

const UiElement* FirstOf(std::span<const std::string_view> names, const std::vector<UiElement>& buttons) {
  for (const std::string_view name : names) {
    const auto button = std::ranges::find(buttons, name, &UiElement::Name);
    if (button != buttons.end()) return &*button;
  }
  return nullptr;
}

// A guide leaves only the button that it points to, beside the brush-step bar.
const UiElement* GuidedButton(const std::vector<UiElement>& buttons) {
  const auto isOffTheBar = [](const UiElement& button) { return button.Name() != "screenShot"; };
  return std::ranges::count_if(buttons, isOffTheBar) == 1 ? &*std::ranges::find_if(buttons, isOffTheBar) : nullptr;
}

void GoOnUntilReachable(Player& player, std::string_view goal, std::span<const std::string_view> leavers) {
  for (double seconds = 0; seconds < kPatienceSeconds; seconds += kSecondsPerTry) {
    const std::vector<UiElement> buttons = player.Buttons();
    const UiElement* next = FirstOf(kClosers, buttons);
    if (!next) next = FirstOf(leavers, buttons);
    // The wait outlasts the moment for which the game ignores a second click. A touch that has just lifted may have
    // opened something that covers the goal by then, so it must still be there.
    if (!next && FirstOf({&goal, 1}, buttons)) {
      player.Wait(kSecondsPerTry);
      if (FirstOf({&goal, 1}, player.Buttons())) return;
      continue;
    }
    if (!next) next = GuidedButton(buttons);
    if (next) player.TapAt(next->rect.Center());
    player.Wait(kSecondsPerTry);
  }
  std::vector<std::string> paths;
  for (const UiElement& button : player.Buttons()) paths.push_back(button.path);
  throw std::runtime_error(
      fmt::format("there is no way to {} from {}, with the buttons {}", goal, player.State().windows, paths));
}

}  // namespace

void FindWayToMenu(Player& player) { GoOnUntilReachable(player, "Gallery", kLeavers); }

void UncoverModel(Player& player) { GoOnUntilReachable(player, "Btn_Return", {}); }
