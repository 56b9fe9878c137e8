/*
 * Files windows by their runtime class in a list of places. Removal empties a place without
 * shifting the others, and Add fills the emptied places before it lengthens the list.
 */
#include "framework/ui/window_set.h"

#include <algorithm>

namespace Game::UI::Core {

BaseWindow* WindowSet::Find(WindowId id) const {
  for (BaseWindow* window : places_) {
    if (window && GenerateWindowId(typeid(*window)) == id) return window;
  }
  return nullptr;
}

std::vector<BaseWindow*> WindowSet::Windows() const {
  std::vector<BaseWindow*> windows(places_.begin(), places_.end());
  // Places emptied by Remove and windows destroyed since both read as null.
  std::erase(windows, nullptr);
  return windows;
}

void WindowSet::Add(BaseWindow& window) {
  if (Find(GenerateWindowId(typeid(window)))) return;
  if (freePlaces_.empty()) return places_.push_back(window);
  places_[freePlaces_.back()] = window;
  freePlaces_.pop_back();
}

void WindowSet::Remove(const BaseWindow& window) {
  const auto place = std::find(places_.begin(), places_.end(), &window);
  if (place == places_.end()) return;
  *place = nullptr;
  freePlaces_.push_back(place - places_.begin());
}

}  // namespace Game::UI::Core
