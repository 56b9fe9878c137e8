#pragma once

#include <typeinfo>
#include <vector>

#include "framework/ui/base_window.h"

namespace Game::UI::Core {

// At most one window of each class, in the order of their arrival; a newcomer takes the place that was freed last.
// A window that has been destroyed counts as gone.
class WindowSet {
 public:
  BaseWindow* Find(const std::type_info& id) const;
  std::vector<BaseWindow*> Windows() const;

  void Add(BaseWindow& window);
  void Remove(const BaseWindow& window);

 private:
  std::vector<engine::Ref<BaseWindow>> places_;
  std::vector<size_t> freePlaces_;
};

}  // namespace Game::UI::Core
