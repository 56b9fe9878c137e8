#pragma once

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "framework/ui/base_window.h"

namespace Game::UI::Core {

// What a window is filed under: its class.
using WindowId = std::type_index;
inline WindowId GenerateWindowId(const std::type_info& type) { return type; }

// At most one window of each class, in the order of their arrival; a newcomer takes the place that was freed last.
// A window that has been destroyed counts as gone.
class WindowSet {
 public:
  BaseWindow* Find(WindowId id) const;
  std::vector<BaseWindow*> Windows() const;

  void Add(BaseWindow& window);
  void Remove(const BaseWindow& window);

 private:
  std::vector<engine::Ref<BaseWindow>> places_;
  std::vector<size_t> freePlaces_;
};

}  // namespace Game::UI::Core
